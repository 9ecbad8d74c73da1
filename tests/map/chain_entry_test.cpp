// The map's arrival and its entry pop-ups, over the real map scene with stand-in feature windows.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/preferences.hpp"
#include "board/files/map_level_info.hpp"
#include "frame/services/version_update_manager.hpp"
#include "home_fixture.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/first_enter_map_manager.hpp"
#include "map/long_map.hpp"
#include "map/level_preview_window.hpp"
#include "map/map_arrival.hpp"
#include "map/map_treasure_box.hpp"
#include "map/preview_windows.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

// Plays the map's arrival and then the chain of entry pop-ups on the real map scene. A test
// replaces chosen checks with Due, starts the map, and closes each pop-up by calling the next
// function the chain handed over, which sends the chain on to its later steps. ran records the
// order in which pop-ups opened and open holds those still waiting. The chain and the managers are
// shared by the process, so they are reset around every test, and checks must be set before
// StartMap because the chain runs within it.
class ChainTest : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    EntryPopupChain::ResetForTest();
    FirstEnterMapManager::ResetForTest();
    VersionUpdateManager::ResetForTest();
    // A returning player unless a test says otherwise.
    FirstEnterMapManager::Instance().MarkEntered();
  }
  void TearDown() override {
    EntryPopupChain::ResetForTest();
    FirstEnterMapManager::ResetForTest();
    VersionUpdateManager::ResetForTest();
    HomeTest::TearDown();
  }
  // May be called more than once in a test to enter the map again; the chain is registered only
  // the first time. It returns when the arrival's pauses are over, so a due first pop-up is
  // normally open by then.
  void StartMap() {
    if (!registered) EntryPopupChain::Register();
    registered = true;
    Scenes().LoadBuilt("level_Main", TravelgramLoaded::kBuildIndex, TravelgramLoaded::Build, false);
    Frames(3);
    Seconds(ArrivalSeconds);  // the map's pauses before the first pop-up
  }
  // The arrival's two pauses plus 0.2 s of slack, taken from MapArrival so that the wait follows a
  // change there.
  static constexpr double ArrivalSeconds = MapArrival::kStarPause + MapArrival::kEndPause + 0.2;
  // Step n (1-based) "opens" a pop-up that stays until Close(n).
  void Due(int n) {
    // A check returns true when it has opened something and will call next itself later; the chain
    // stands still until then. Returning false lets the chain go on at once.
    EntryPopupChain::SetCheck(n, [this, n](EntryPopupChain::Next next) {
      ran.push_back(n);
      open[n] = std::move(next);
      return true;
    });
  }
  void Close(int n) {
    // Taken out of the map before it is called: next may run the following check straight away,
    // and that check writes to open.
    auto next = std::move(open.at(n));
    open.erase(n);
    next();
  }
  // Closes whatever pop-up is open until none is.
  void CloseAll() {
    while (!open.empty()) Close(open.begin()->first);
  }
  // A map without its main window counts as not blocked.
  bool Blocked() { return MainWindow::Instance && MainWindow::Instance->mBlock->ActiveSelf(); }

  bool registered = false;
  std::vector<int> ran;
  // Keyed by step number, so CloseAll closes the lowest open step first.
  std::map<int, EntryPopupChain::Next> open;
};

// Step numbers start at 1, so steps[11] is step 12, the first capped one. Steps 5 to 11 add to the
// count but are never stopped by it, and step 51 is stopped by it but adds nothing.
TEST_F(ChainTest, TheChainHasItsFiftyOneChecksCappedFromTheSeasonPassOn) {
  const auto& steps = EntryPopupChain::Steps();
  ASSERT_EQ(steps.size(), 51u);
  EXPECT_STREQ(steps[0].name, "Check_VersionUpdatePrize");
  EXPECT_STREQ(steps[11].name, "Check_Pass");
  EXPECT_STREQ(steps[50].name, "Check_DeepSeaStart");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    EXPECT_EQ(steps[i].capped, n >= 12) << steps[i].name;
    EXPECT_EQ(steps[i].counted, n >= 5 && n <= 50) << steps[i].name;
  }
}

// due lists the steps that would open a pop-up; shown lists those that do, in order.
struct CapCase {
  std::vector<int> due;
  std::vector<int> shown;
};

class ChainCap : public ChainTest, public ::testing::WithParamInterface<CapCase> {};

// The budget of two covers counted steps on both sides of step 12. With 9, 22 and 27 due, step 9
// brings the count to 1 and step 22 to 2, so 27 is never asked. The map must stay blocked while a
// pop-up is open and be free after the last one.
TEST_P(ChainCap, OnePopUpAtATimeAndAtMostTwoCountedFromTheSeasonPassOn) {
  const CapCase& c = GetParam();
  for (int n : c.due) Due(n);
  StartMap();
  while (!open.empty()) {
    EXPECT_EQ(open.size(), 1u) << "one window of the chain at a time";
    EXPECT_TRUE(Blocked()) << "open " << open.begin()->first;
    CloseAll();
  }
  EXPECT_EQ(ran, c.shown);
  EXPECT_FALSE(Blocked()) << "the chain ended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainCap,
    ::testing::Values(
        // Nothing before the cap: two of the later pop-ups, then the chain ends.
        CapCase{{13, 22, 27, 34}, {13, 22}},
        // One counted pop-up before: one more.
        CapCase{{9, 22, 27}, {9, 22}},
        // Two counted before (no cap applies there): nothing from step 12 on, not even step 51.
        CapCase{{9, 11, 12, 22, 51}, {9, 11}},
        // Uncounted steps use no budget; the last step still opens with one pop-up shown.
        CapCase{{2, 4, 22, 51}, {2, 4, 22, 51}}));

TEST_F(ChainTest, ASeasonalCloseHandlerEndsTheCappedPartForThisEntry) {
  bool endsCapped = true;  // on the first entry only
  EntryPopupChain::SetCheck(6, [this, &endsCapped](EntryPopupChain::Next next) {
    ran.push_back(6);
    open[6] = [next, &endsCapped] {
      // Must happen before next(), since next goes on to step 12, which reads the count. Set
      // afterwards, step 12 would already have opened.
      if (endsCapped) EntryPopupChain::SetPopCount(EntryPopupChain::kEndCapped);
      endsCapped = false;
      next();
    };
    return true;
  });
  Due(12);
  Due(13);
  StartMap();
  CloseAll();
  EXPECT_EQ(ran, (std::vector<int>{6})) << "step 12 ends the chain";
  EXPECT_FALSE(Blocked());
  // A new map start counts from 0 again.
  ran.clear();
  StartMap();
  CloseAll();
  CloseAll();
  CloseAll();
  // On this entry step 6 counts 1 and step 12 counts 2, so step 13 stays shut although it is due.
  EXPECT_EQ(ran, (std::vector<int>{6, 12})) << "the cap counts again from 0";
}

TEST_F(ChainTest, ADueWindowThatIsNotInTheGameGoesOnAndTheMapUnblocks) {
  // An update prize is waiting but its window is missing.
  Prefs().SetString(VersionUpdateManager::kKeyPrizeInfo, R"({"version_code":1,"goldNum":100})");
  // Loading with version code 5 against the stored 1 makes the prize due. No window of that type
  // is registered, so step 1 has something to show but cannot open it, and the chain must pass on
  // instead of waiting for a close that never comes.
  VersionUpdateManager::Instance().Load(5);
  ASSERT_TRUE(VersionUpdateManager::Instance().HasUpdatePrize());
  Due(22);
  StartMap();
  EXPECT_EQ(ran, (std::vector<int>{22})) << "a later step ran";
  CloseAll();
  EXPECT_FALSE(Blocked());
  Seconds(0.5);
  BackKey();
  EXPECT_TRUE(IsOpen(MainWindow::kExitWindow)) << "the back key works again";
}

TEST_F(ChainTest, AWindowOpenedByTypeHoldsTheChainUntilItCloses) {
  // A blank window under the expected name is enough, because the chain only watches it open and
  // close.
  RegisterBlank("VersionUpdatePrizeWindow");
  Prefs().SetString(VersionUpdateManager::kKeyPrizeInfo, R"({"version_code":1,"goldNum":100})");
  VersionUpdateManager::Instance().Load(5);
  Due(22);
  StartMap();
  EXPECT_TRUE(IsOpen("VersionUpdatePrizeWindow"));
  EXPECT_TRUE(ran.empty()) << "the next step waits for the window";
  PanelHelper::Instance().HideWindow("VersionUpdatePrizeWindow");
  // Closing is noticed over the following frames, so step 22 is not expected in the same call.
  Frames(2);
  EXPECT_EQ(ran, (std::vector<int>{22}));
  // The one counted pop-up is step 22; the update prize is step 1, below the first counted step.
  EXPECT_EQ(EntryPopupChain::PopCount(), 1) << "the update prize is not counted";
}

TEST_F(ChainTest, TheShopOffersRunInTheirOrderUnderTheCap) {
  std::vector<std::string> asked;
  std::set<std::string> due = {"GiftPackage", "ShopPack", "AdvancedPack"};
  std::vector<FeatureLinks::Done> closes;
  // Returning false means there is no such offer and the chain moves on. Returning true keeps it
  // waiting until closed is called.
  Links().offerMapPack = [&](const std::string& step, FeatureLinks::Done closed) {
    asked.push_back(step);
    if (!due.count(step)) return false;
    closes.push_back(std::move(closed));
    return true;
  };
  StartMap();
  while (!closes.empty()) {
    // Moved out and removed before the call, since closing one offer can make the chain ask for
    // the next and add to closes.
    auto c = std::move(closes.back());
    closes.pop_back();
    c();
  }
  // The time-limited pack is asked but declines, so it uses no budget. The gift package and the
  // shop pack make two, and the chain ends before the advanced pack is asked.
  EXPECT_EQ(asked, (std::vector<std::string>{"GiftPackage", "TimeLimitPack", "ShopPack"}))
      << "the advanced pack waits for another return";
  EXPECT_FALSE(Blocked());
}

TEST_F(ChainTest, TheFirstEntryMarksItselfAndEndsInTheFirstLevelsPreview) {
  RegisterPreviewWindows();
  // Undoes the fixture's returning player: the manager's state and the stored key both go, and
  // Load then reads a player who has never entered.
  FirstEnterMapManager::ResetForTest();
  Prefs().DeleteKey(FirstEnterMapManager::kKey);
  FirstEnterMapManager::Instance().Load();
  ASSERT_FALSE(FirstEnterMapManager::Instance().GetHasEnter());
  if (!registered) EntryPopupChain::Register();
  registered = true;
  // Loaded here rather than through StartMap, whose wait would run into the tour this test has to
  // look at early.
  Scenes().LoadBuilt("level_Main", TravelgramLoaded::kBuildIndex, TravelgramLoaded::Build, false);
  Frames(3);
  ASSERT_NE(LongMap::Instance, nullptr);
  // The entry is stored within the first frames, before the tour has finished, so a tour broken
  // off still counts as entered.
  EXPECT_EQ(Prefs().GetInt(FirstEnterMapManager::kKey, 0), 1);
  // The tour: the map holds still and its homing buttons stay locked while it plays.
  Seconds(1);
  EXPECT_TRUE(LongMap::Instance->HomingLocked());
  EXPECT_FALSE(LevelPreviewWindow::Showing());
  EXPECT_TRUE(Blocked());
  Seconds(8);
  EXPECT_FALSE(LongMap::Instance->HomingLocked());
  ASSERT_TRUE(LevelPreviewWindow::Showing());
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().levelIndex, 0);
  EXPECT_FALSE(GamePlay::mGameStatus.playNextOnMap);
  // The next entry is an ordinary one.
  PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
  Frames(2);
  StartMap();
  EXPECT_FALSE(LevelPreviewWindow::Showing());
}

// With no stored mark, the level index decides: 0 stays a new player and 3 counts as entered.
TEST_F(ChainTest, CheckEnterCountsAPlayerWithProgressAsEntered) {
  for (int index : {0, 3}) {
    Prefs().DeleteKey(FirstEnterMapManager::kKey);
    FirstEnterMapManager::ResetForTest();
    SetLevelIndex(index);
    FirstEnterMapManager::Instance().Load();
    FirstEnterMapManager::Instance().CheckEnter();
    EXPECT_EQ(FirstEnterMapManager::Instance().GetHasEnter(), index > 0) << index;
  }
}

TEST_F(ChainTest, TheAvatarWalksOnlyAfterALevelThatRaisedTheProgress) {
  struct Case {
    const char* what;
    bool fromLevel;
    int played, before, after, current;
    int from, to;
  };
  // Only the win has after above before, so only it gives a walk, from 5 to 6. The replay of level
  // 2 must put the avatar at 6, where the progress stands, and not at the level just played.
  const Case cases[] = {
      {"cold start", false, 0, 0, 0, 6, 6, 6},
      {"won the current level", true, 5, 5, 6, 6, 5, 6},
      {"lost", true, 5, 5, 5, 5, 5, 5},
      {"replayed an old level", true, 2, 6, 6, 6, 6, 6},
  };
  for (const Case& c : cases) {
    SetLevelIndex(c.current);
    GameStatus& s = GamePlay::mGameStatus;
    s = GameStatus{};
    s.mapFromLevel = s.mapToLevel = c.played;
    s.progressBefore = c.before;
    s.progressAfter = c.after;
    // A level info present means the player comes from a level; without one SettleLevels treats
    // the entry as a cold start and uses the current level.
    if (c.fromLevel) GamePlay::mLevelInfo = MapLevelInfo(c.played);
    else GamePlay::mLevelInfo.reset();
    MapArrival::SettleLevels();
    EXPECT_EQ(s.mapFromLevel, c.from) << c.what;
    EXPECT_EQ(s.mapToLevel, c.to) << c.what;
  }
  // The arrival settles the walk: the avatar stands on the level reached.
  StartMap();
  EXPECT_EQ(GamePlay::mGameStatus.mapFromLevel, GamePlay::mGameStatus.mapToLevel);
}

TEST_F(ChainTest, WalkingUpToAChestLevelDropsABoxOntoItBeforeThePopUps) {
  // Level index 9 is level 10, the first chest milestone. With the prize level at 0 that chest is
  // still to be claimed, and progress 8 to 9 makes the avatar walk up to it.
  SetLevelIndex(9);
  PlayerDataManager::Instance().Inventory().progressPrizeLevel = 0;
  GameStatus& s = GamePlay::mGameStatus;
  s = GameStatus{};
  s.mapFromLevel = s.mapToLevel = 8;
  s.progressBefore = 8;
  s.progressAfter = 9;
  GamePlay::mLevelInfo = MapLevelInfo(8);
  Due(5);
  // Sounds are counted from here, so only those made during this arrival enter the comparison
  // below.
  const int sounds = audio->EffectCount();
  StartMap();
  Seconds(1.2);  // the walk, then the drop's first second
  ASSERT_NE(LongMap::Instance, nullptr);
  Node& content = LongMap::Instance->mContent->GetNode();
  EXPECT_NE(content.FindChild("BoxDrop"), nullptr) << "a box falls onto level 10's chest";
  // Step 5 is due, yet it may not open while the box falls; two seconds later the box node has
  // gone and the step has run.
  EXPECT_TRUE(ran.empty()) << "the pop-ups wait for it";
  Seconds(2);
  EXPECT_EQ(content.FindChild("BoxDrop"), nullptr);
  EXPECT_GE(audio->EffectCount() - sounds, 1);
  EXPECT_EQ(audio->LastEffect(), BoxDropDown::kDropSound);
  EXPECT_EQ(ran, std::vector<int>{5});
}

}  // namespace
}  // namespace pf
