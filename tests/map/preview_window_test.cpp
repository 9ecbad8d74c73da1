// The level preview: its slots, what Play writes for the level start, and when it starts.
#include "map/level_preview_window.hpp"

#include "board/files/map_level_info.hpp"
#include "engine/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "map/level_start.hpp"
#include "map/shop_item_1_pop_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "player/push_level_manager.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "preview_fixture.hpp"

namespace pf {

// Stands in pf and not in the unnamed namespace below, because the comparison of two vectors finds
// it through the namespace of SelectedBooster.
bool operator==(const SelectedBooster& a, const SelectedBooster& b) {
  return a.kind == b.kind && a.isFree == b.isFree && a.fromStreakBox == b.fromStreakBox;
}

namespace {

// WinStreak writes this key straight to the store, so it has to be the one PushLevelManager reads
// when it loads.
constexpr const char* kWinStreakKey = "zvk_KeyPushLv_WinCount";
constexpr int kRocket = int(ItemKind::prop_RandomPosRocket);
constexpr int kBomb = int(ItemKind::prop_RandomPosBomb);

class LevelPreview : public PreviewFixture {
 protected:
  void Stock(int rockets, int bombs) {
    PlayerInventory inv = Data().Inventory();
    inv.SetRandomPosRocket(rockets);
    inv.SetRandomPosBomb(bombs);
    Data().SetInventory(inv);
  }
  // The store is written before the manager is rebuilt, so that Load finds the new count.
  void WinStreak(int wins) {
    store->SetInt(kWinStreakKey, wins);
    PushLevelManager::ResetInstanceForTest();
    PushLevelManager::Instance().Load();
  }
  // Returns a copy, so a result taken here does not change when the game status is cleared.
  std::vector<SelectedBooster> Chosen() const { return GamePlay::mGameStatus.chosenBoosters; }
};

// Indexes start at 0, so index 6 is the seventh level. Pet power stays locked at index 25 as well,
// because having reached the level is not enough without a chosen pet, and the hammer is refused
// because it is not a booster for the start.
TEST_F(LevelPreview, StartBoostersOpenFromTheSeventhLevelAndPetPowerNeedsAPet) {
  Remote("ENERGY_ENABLE", "1");
  struct Case {
    int level;
    ItemKind kind;
    bool unlocked;
  };
  const Case cases[] = {
      {5, ItemKind::prop_RandomPosRocket, false}, {6, ItemKind::prop_RandomPosRocket, true},
      {6, ItemKind::prop_RandomPosBall, true},    {18, ItemKind::pet_power, false},
      {25, ItemKind::pet_power, false},  // no pet is chosen
      {25, ItemKind::prop_hammer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The cases run in rising order because ReachLevel only adds stars; a low level after a high
    // one would still count as reached.
    ReachLevel(c.level);
    EXPECT_EQ(LevelPreviewElement::IsPropUnlocked(c.kind), c.unlocked);
  }
}

// Follows one slot through its looks. An owned booster shows its count, one with none left shows
// its price, and a chosen one drops the count and shows the tick alone.
TEST_F(LevelPreview, SlotsShowCountPriceLockOrOnlyTheMarksOnceChosen) {
  ReachLevel(10);
  Stock(2, 0);
  LevelPreviewWindow* w = OpenPreview(MapLevelInfo(10));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->mPropList.size(), 4u);
  // The slots have a fixed order, which the tests rely on: rocket first, bomb second, and pet
  // power at index 3.
  LevelPreviewElement* rocket = w->mPropList[0];
  LevelPreviewElement* bomb = w->mPropList[1];
  EXPECT_EQ(rocket->mTextNum->GetText(), "2");
  EXPECT_TRUE(rocket->mNumBG_Yellow->ActiveSelf());
  EXPECT_FALSE(rocket->mNumBG_Red->ActiveSelf());
  EXPECT_TRUE(bomb->mNumBG_Red->ActiveSelf()) << "none owned: the price shows";
  EXPECT_EQ(bomb->mTextPrice->GetText(),
            std::to_string(BoosterCatalogue::Instance().GetBooster(ItemKind::prop_RandomPosBomb)->price));
  EXPECT_TRUE(w->mPropList[3]->mLock->ActiveSelf()) << "pet power";
  rocket->mBG->Click();
  EXPECT_TRUE(w->GetPropList()[0].chosen);
  EXPECT_TRUE(rocket->mTick[0]->ActiveSelf());
  EXPECT_FALSE(rocket->mNumBG_Yellow->ActiveSelf());
  EXPECT_EQ(rocket->mTextNum->GetText(), "");
  rocket->mBG->Click();
  EXPECT_FALSE(w->GetPropList()[0].chosen) << "a second tap takes it back";
  // None owned: the tap buys a pack, which comes chosen.
  std::vector<ItemKind> asked;
  // Stands for a purchase that succeeds at once. The stock is raised before the callback runs, so
  // the bomb is already owned when the window marks it as chosen.
  Links().buyBooster = [&](ItemKind kind, std::function<void(ItemKind)> bought) {
    asked.push_back(kind);
    Stock(2, 3);
    bought(kind);
  };
  bomb->mBG->Click();
  EXPECT_EQ(asked, std::vector<ItemKind>{ItemKind::prop_RandomPosBomb});
  EXPECT_TRUE(w->GetPropList()[1].chosen);
}

// Checks one level's header, then calls SetLevel again on the open window, which has to redraw
// everything and leave nothing behind from the level before.
TEST_F(LevelPreview, TitleDifficultyStarsCrownsAndPets) {
  ReachLevel(20);
  LevelInfo level = MapLevelInfo(12);
  // The difficulty picks the header by index, so 2 shows the third one and hides the first. The
  // title counts from 1, which turns index 12 into Level 13.
  level.difficulty = 2;
  level.stars = 2;
  // Emptied here so that the pet check does not depend on what the level's own file lists.
  level.petList = {};
  WinStreak(5);
  LevelPreviewWindow* w = OpenPreview(level);
  EXPECT_FALSE(w->mHardList[0]->ActiveSelf());
  EXPECT_TRUE(w->mHardList[2]->ActiveSelf());
  EXPECT_EQ(w->mHardList[2]->FindDeep("TextGuanKa")->GetComponent<Text>()->GetText(), "Level 13");
  EXPECT_EQ(w->mHardList[2]->FindDeep("TextHard")->GetComponent<Text>()->GetText(), "Very Hard");
  // Two stars light the entries at index 0 and 1, so index 2 is the first that must stay dark.
  EXPECT_TRUE(w->mStarList[1]->ActiveSelf());
  EXPECT_FALSE(w->mStarList[2]->ActiveSelf());
  EXPECT_FALSE(w->mCrownList[0]->ActiveSelf());
  EXPECT_TRUE(w->mCrownList[2]->ActiveSelf()) << "three wins or more: the third crown";
  EXPECT_FALSE(w->mPetGroup->ActiveSelf()) << "no pets on the level";
  // The goals the level's file sets, each with its count.
  ASSERT_FALSE(w->GetTargetList().empty());
  const int goals = int(w->GetTargetList().size());
  // Slots beyond the number of goals have to be hidden, or they would show an empty goal.
  for (int i = 0; i < LevelPreviewWindow::kTargetSlots; ++i) EXPECT_EQ(w->mTargetList[size_t(i)]->ActiveSelf(), i < goals);
  EXPECT_EQ(w->mTargetList[0]->FindDeep("TextNum")->GetComponent<Text>()->GetText(),
            std::to_string(w->GetTargetList()[0].required));
  EXPECT_FALSE(w->mTargetList[0]->FindChild("Icon")->GetComponent<Image>()->Sprite().empty());
  // The streak of five wins still stands; the kind of level alone is what takes the crowns away.
  level.kind = LevelKind::gold_level;
  w->SetLevel(level);
  for (Node* crown : w->mCrownList) EXPECT_FALSE(crown->ActiveSelf());
  level.kind = LevelKind::normal;
  // Two pets fill the slots at index 0 and 1 and leave the one at index 2 hidden.
  level.petList = {1, 2};
  w->SetLevel(level);
  EXPECT_TRUE(w->mPetGroup->ActiveSelf());
  EXPECT_TRUE(w->mPetElementList[1]->GetNode().ActiveSelf());
  EXPECT_FALSE(w->mPetElementList[2]->GetNode().ActiveSelf());
  EXPECT_TRUE(w->mPetElementList[0]->mLockObj->ActiveSelf()) << "no pet is recorded: an empty, locked slot";
}

// The same level is shown on two dates. On 10 February the hard tag reads the special word, and in
// the last second of 25 February it is back to the plain one.
TEST_F(LevelPreview, OnLoverDayTheHardTagReadsTheDaysWordAndOnlyThen) {
  ReachLevel(20);
  LevelInfo level = MapLevelInfo(12);
  level.difficulty = 1;
  // This local clock hides the fixture's clock of the same name, so the dates set below act on the
  // one just handed to SetWall.
  auto clock = std::make_shared<ManualWallClock>(0, 0);
  SetWall(clock);
  struct Case {
    const char* at;
    const char* hard;
  };
  for (const Case c : {Case{"2024-02-10T12:00:00Z", "Sweetheart Level"}, Case{"2024-02-25T23:59:59Z", "Hard"}}) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(c.at, t));
    clock->Set(double(t));
    // The window is not hidden between the cases, so the second opening has to work the word out
    // again and not keep the first one.
    LevelPreviewWindow* w = OpenPreview(level);
    EXPECT_EQ(w->mHardList[1]->FindDeep("TextHard")->GetComponent<Text>()->GetText(), c.hard) << c.at;
  }
  // SetWall acts beyond this test, so the clock is taken out again before the test ends.
  SetWall(nullptr);
}

// The streak adds one free bomb for each win up to three: 1, 2 and 4 wins give 1, 2 and 3. They
// come only on a normal level the player has newly reached, so index 12 after reaching 20, or a
// level of another kind, gets none.
TEST_F(LevelPreview, PlayWritesTheChosenBoostersAndTheStreakBombsAndSwitchesOnce) {
  ReachLevel(20);
  // Set once for all six cases. Each of them can choose both boosters again, so pressing Play must
  // not take them from the inventory.
  Stock(1, 1);
  struct Case {
    int wins;
    int levelIndex;
    LevelKind kind;
    int bombs;
  };
  const Case cases[] = {
      {0, 20, LevelKind::normal, 0},         {1, 20, LevelKind::normal, 1},
      {2, 20, LevelKind::normal, 2},         {4, 20, LevelKind::normal, 3},
      {4, 12, LevelKind::normal, 0},  // an older level
      {4, 20, LevelKind::thief_copy_level, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wins) + " wins, level " + std::to_string(c.levelIndex));
    WinStreak(c.wins);
    // The case before has already started a switch, so each case needs a new manager with its
    // scene and its handler set again.
    LevelManager::ResetForTest();
    LevelManager::Instance().SetCurrentScene(4);
    LevelManager::Instance().SwitchStarted.ConnectForever([this](int from, int to) { switches.push_back({from, to}); });
    switches.clear();
    LevelInfo level = MapLevelInfo(c.levelIndex);
    level.kind = c.kind;
    // Play has to write this value and not add to it, or an old prize would come back in the next
    // level.
    GamePlay::mGameStatus.startExtraMoves = 3;  // left from an earlier prize
    LevelPreviewWindow* w = OpenPreview(level);
    // The bomb is tapped before the rocket, yet the rocket is expected first: the list follows the
    // order of the slots, not of the taps.
    w->mPropList[1]->mBG->Click();  // the bomb
    w->mPropList[0]->mBG->Click();  // the rocket
    w->mButtonPlay->Click();
    w->mButtonPlay->Click();
    std::vector<SelectedBooster> expected = {{kRocket, false, false}, {kBomb, false, false}};
    // Streak bombs come after the owned boosters and differ from an owned bomb only by their
    // flags. Four wins give five entries: rocket, bomb and three free bombs.
    for (int i = 0; i < c.bombs; ++i) expected.push_back({kBomb, true, true});
    EXPECT_EQ(Chosen(), expected);
    EXPECT_EQ(GamePlay::mGameStatus.startExtraMoves, 0);
    ASSERT_TRUE(GamePlay::mLevelInfo);
    EXPECT_EQ(GamePlay::mLevelInfo->levelIndex, c.levelIndex);
    EXPECT_EQ(switches, (std::vector<std::pair<int, int>>{{4, 5}})) << "one switch for two taps";
    // Only a normal level leaves its index for the map; the other kind leaves 0.
    const int marker = c.kind == LevelKind::normal ? c.levelIndex : 0;
    EXPECT_EQ(GamePlay::mGameStatus.mapToLevel, marker);
    // Cleared between cases so that the chosen boosters cannot be left over from the previous one.
    GamePlay::mGameStatus = GameStatus{};
    PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
    Frames(1);
  }
}

// Play checks the lives before it writes anything. With none it opens the lives window on top and
// leaves the level info unset, so a refused start leaves no trace.
TEST_F(LevelPreview, WithoutLivesPlayOpensTheLivesWindowAndWritesNothingUnlimitedLivesPlay) {
  ReachLevel(3);
  SetInventory(0, 0);
  LevelPreviewWindow* w = OpenPreview(MapLevelInfo(3));
  w->mButtonPlay->Click();
  Frames(1);
  EXPECT_TRUE(PanelHelper::Instance().IsOpen(BuyLiveWindow::kType));
  EXPECT_TRUE(PanelHelper::Instance().IsOpen(LevelPreviewWindow::kType)) << "the preview stays beneath";
  EXPECT_FALSE(GamePlay::mLevelInfo);
  EXPECT_TRUE(switches.empty());
  PanelHelper::Instance().HideWindow(BuyLiveWindow::kType);
  // The counted lives are still 0 here, so it is the unlimited time alone that lets the same
  // preview start.
  Data().AddInfiniteLife(1);
  w->mButtonPlay->Click();
  EXPECT_EQ(switches.size(), 1u);
}

// An offer that returns true takes over the start: the window waits until one of the two callbacks
// is run. The paid one adds the prize and then starts the level, so no further tap is needed.
TEST_F(LevelPreview, TheFreeBoosterOfferStartsTheLevelAndItsVideoAddsThePrize) {
  ReachLevel(20);
  std::function<void()> start, paid;
  Links().offerFreeBoosterBefore = [&](std::function<void()> s, std::function<void()> p) {
    start = std::move(s);
    paid = std::move(p);
    return true;
  };
  LevelPreviewWindow* w = OpenPreview(MapLevelInfo(20));
  w->mButtonPlay->Click();
  EXPECT_TRUE(switches.empty()) << "the offer is answered first";
  // Calling an empty function would throw, so the test stops here if the link was never asked.
  ASSERT_TRUE(paid);
  paid();
  EXPECT_EQ(GamePlay::mGameStatus.startExtraMoves, 3) << "the first prize of a player's life";
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(store->GetInt("key_FirstAdsPrize"), 1);
  EXPECT_EQ(switches.size(), 1u);
  // An answer after the preview went starts nothing.
  LevelManager::ResetForTest();
  PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
  switches.clear();
  start();
  // The new manager has no handler connected, so the list of switches would stay empty in any
  // case. Asking the manager itself is what shows that no level was started.
  EXPECT_FALSE(LevelManager::Instance().Switching());
}

// The pack needs three things at once: at least four app opens, fewer than 1000 coins, and ten
// levels since the last offer. At level 20 a last offer at 10 is far enough back, while 11 is one
// level short.
TEST_F(LevelPreview, PlayersShortOfCoinsMaySeeTheCoinPackFirstThenTheLevelStarts) {
  struct Case {
    int appOpens, lastOffer, gold;
    bool offered;
  };
  const Case cases[] = {
      {4, 10, 999, true}, {4, 10, 1000, false}, {4, 11, 999, false},  // nine levels since the last offer
      {3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.appOpens) + " opens, last offer at " + std::to_string(c.lastOffer));
    ReachLevel(20);
    store->SetInt("zvk_KeyTotalOpenNum_FeatureAndStrategyManager", c.appOpens - 1);  // loading counts this open
    FeatureAndStrategyManager::ResetInstanceForTest();
    // Loading raises the stored number by one and works from the result, which is why one less
    // than the case's count was written.
    FeatureAndStrategyManager::Instance().Load();
    ShopItem_1_PopManager::Instance().SetLastLevelId(c.lastOffer);
    SetInventory(c.gold, 5);
    std::vector<int> packs;
    std::function<void()> closed;
    // Keeps the closing callback and does not run it, so the test can look at the state while the
    // pack window would be open.
    Links().offerItemPack = [&](int commodity, std::function<void()> done) {
      packs.push_back(commodity);
      closed = std::move(done);
      return true;
    };
    switches.clear();
    LevelPreviewWindow* w = OpenPreview(MapLevelInfo(20));
    w->mButtonPlay->Click();
    EXPECT_EQ(packs, c.offered ? std::vector<int>{1} : std::vector<int>{});
    // The level is noted when the pack is offered, not when it is bought. Without an offer the old
    // value has to stay, or the ten levels would start again.
    EXPECT_EQ(store->GetInt(ShopItem_1_PopManager::kLastLevelIdKey), c.offered ? 20 : c.lastOffer);
    if (c.offered) {
      EXPECT_TRUE(switches.empty()) << "the level waits for the pack window";
      closed();
    }
    // Each case ends in exactly one switch, either right at the tap or once the pack window has
    // closed.
    EXPECT_EQ(switches.size(), 1u);
    LevelManager::ResetForTest();
    LevelManager::Instance().SetCurrentScene(4);
    LevelManager::Instance().SwitchStarted.ConnectForever([this](int from, int to) { switches.push_back({from, to}); });
    PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
    Frames(1);
  }
}

// Index 19 is the twentieth level. The gift comes on opening the preview, without Play, and only
// when that level is both the current one and the one shown. After the first case has given its
// one, opening the level again with two owned leaves two.
TEST_F(LevelPreview, TheTwentiethLevelGivesOnePetPowerOnce) {
  struct Case {
    int current, previewed, owned, after;
  };
  for (const Case c : {Case{19, 19, 0, 1}, Case{19, 19, 2, 2}, Case{19, 12, 0, 0}, Case{25, 25, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.previewed));
    ReachLevel(c.current);
    PlayerInventory inv = Data().Inventory();
    inv.SetPetPower(c.owned);
    Data().SetInventory(inv);
    OpenPreview(MapLevelInfo(c.previewed));
    EXPECT_EQ(Data().Inventory().petPower, c.after);
    PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
    Frames(1);
  }
}

// Both windows are already open when the language changes, so they have to redraw their texts at
// once and not wait to be opened again.
TEST_F(LevelPreview, TextsFollowTheLanguage) {
  LevelPreviewWindow* w = OpenPreview(MapLevelInfo(0));
  BuyLiveWindow* lives = OpenLives();
  LocalizationManager::Instance().SetLanguage(LanguageType::German);
  EXPECT_EQ(w->mTextPlay_Free->GetText(), "Spielen");
  EXPECT_EQ(w->mHardList[0]->FindDeep("TextGuanKa")->GetComponent<Text>()->GetText(), "Level 1");
  EXPECT_EQ(lives->mTextTitle->GetText(), "Mehr Leben");
  EXPECT_EQ(lives->mText_Num_1->GetText(), "5 Leben");
  // The language is held by a shared manager, and other tests compare English texts, so it is set
  // back here.
  LocalizationManager::Instance().SetLanguage(LanguageType::English);
}

// An open preview holds the banner gate one lower and gives it back on closing. The gate is
// compared with its value before opening, so the test does not depend on the starting number.
TEST_F(LevelPreview, CloseHidesItAfterTheAnimationAndReopensTheBannerGate) {
  const int gate = Platform().Native().BannerGateCount();
  LevelPreviewWindow* w = OpenPreview(MapLevelInfo(0));
  EXPECT_EQ(Platform().Native().BannerGateCount(), gate - 1);
  w->mButtonClose->Click();
  w->mButtonPlay->Click();  // closing: Play does nothing
  // Twenty frames are a third of a second, too short for the closing animation. The thirty after
  // them make about 0.83 seconds in all, by which time the window is gone.
  Frames(20);
  EXPECT_TRUE(PanelHelper::Instance().IsOpen(LevelPreviewWindow::kType)) << "still closing";
  Frames(30);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(LevelPreviewWindow::kType));
  EXPECT_EQ(Platform().Native().BannerGateCount(), gate);
  EXPECT_TRUE(switches.empty());
}

}  // namespace
}  // namespace pf
