// The level start: the video-offer counters, the goal dialog and the start sequence.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board_views/views_fixture.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/image.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/free_booster_before_manager.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "level_ui/mission_target_window.hpp"
#include "level_ui/push_lv_item_trail.hpp"
#include "level_ui/start_prop_window.hpp"
#include "level_ui/start_windows.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// The player state with a headless phone, so videos, remote values and events are the game's.
class LevelStartFixture : public PlayerFixture {
 protected:
  // The player state is set up before the platform and the two managers. The managers and
  // mGameStatus are shared by the whole program, so each test begins with fresh ones.
  void SetUp() override {
    PlayerFixture::SetUp();
    StandInSettings settings;
    device = std::make_shared<HeadlessDevice>(settings);
    SetPlatform(std::make_shared<PlatformBridge>(device));
    GoalTipsManager::ResetForTest();
    FreeBoosterBeforeManager::ResetForTest();
    GamePlay::mGameStatus = GameStatus{};
  }
  void TearDown() override {
    GamePlay::mGameStatus = GameStatus{};
    // The bridge goes before the player state, the reverse of the order in SetUp.
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // Gives three stars to levels 0 to index - 1, so the player stands at the level with this index:
  // 15 finished levels for ReachLevel(15).
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  void Remote(const char* name, const char* value) { ASSERT_TRUE(Platform().Remote().SetText(name, value)); }
  // Names of the design events sent since the last call.
  std::vector<std::string> DesignEvents() {
    // Reading empties the log, so each call returns just what was sent since the previous one. A
    // test calls it once up front to drop events from the set-up.
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    Platform().Log().ClearMemory();
    return names;
  }
  std::shared_ptr<HeadlessDevice> device;
};

using FreeBoosterOffer = LevelStartFixture;

TEST_F(FreeBoosterOffer, LevelGateFollowsTheRemoteValueAndOddValuesFallBack) {
  struct Case {
    const char* levelControl;
    int level;
    bool offered;
  };
  const Case cases[] = {
      {"15", 14, false}, {"15", 15, true},  // the defaults
      {"0", 14, false},  {"0", 15, true},   // below 1 counts as 15
      {"-7", 15, true},  {"20", 19, false}, {"20", 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.levelControl) + " at " + std::to_string(c.level));
    Remote(FreeBoosterBeforeManager::kLevelControlName, c.levelControl);
    // Each case gets an empty store. Progress kept from the case at level 15 would make the next
    // one at level 14 pass the gate.
    store = MakeMemoryPreferences();
    SetPrefs(store);
    Restart();
    ReachLevel(c.level);
    // Load comes after the remote value and the player's progress are in place.
    FreeBoosterBeforeManager::Instance().Load();
    clock->Advance(1);  // some time has passed since the (never shown) last offer
    EXPECT_EQ(FreeBoosterBeforeManager::Instance().CanOffer(), c.offered);
  }
}

TEST_F(FreeBoosterOffer, DailyCapResetsOnTheNextCalendarDayButNotWhenTheClockGoesBack) {
  ReachLevel(15);
  Remote(FreeBoosterBeforeManager::kMaxTimeName, "2");
  auto& m = FreeBoosterBeforeManager::Instance();
  m.Load();
  m.ResetDaily();
  for (int shown = 0; shown < 2; ++shown) {
    // A minute passes before each offer so that the gap between offers is met and the daily cap is
    // what the test measures.
    clock->Advance(60);
    ASSERT_TRUE(m.CanOffer()) << "offer " << shown + 1;
    m.CountOfferShown();
  }
  clock->Advance(60);
  EXPECT_FALSE(m.CanOffer()) << "the third offer of the day";
  EXPECT_EQ(store->GetInt(FreeBoosterBeforeManager::kShowCountKey), 2);

  // Set back before the last reset: nothing changes.
  clock->Advance(-3 * 86400);
  m.ResetDaily();
  EXPECT_EQ(m.ShowCount(), 2);
  // The next calendar day allows two more; the count survives a restart in between.
  clock->Advance(4 * 86400);
  // Stands for a restart: the counters have to come back from the store. The calls below ask for
  // the instance again, since m was taken before the reset. Three days back and four forward leave
  // the clock one day after the first reset.
  FreeBoosterBeforeManager::ResetForTest();
  FreeBoosterBeforeManager::Instance().Load();
  FreeBoosterBeforeManager::Instance().ResetDaily();
  EXPECT_EQ(store->GetInt(FreeBoosterBeforeManager::kShowCountKey), 0);
  EXPECT_TRUE(FreeBoosterBeforeManager::Instance().CanOffer());
  // An unreadable saved date reads as the earliest one: the next map entry resets the day.
  store->SetString(FreeBoosterBeforeManager::kLastResetTimeKey, "yesterday-ish");
  // The count is put at its cap first, so the 0 at the end can come from the reset alone.
  FreeBoosterBeforeManager::Instance().SetShowCount(2);
  FreeBoosterBeforeManager::Instance().Load();
  EXPECT_EQ(FreeBoosterBeforeManager::Instance().LastResetTime(), SavedDate::kEarliest);
  FreeBoosterBeforeManager::Instance().ResetDaily();
  EXPECT_EQ(FreeBoosterBeforeManager::Instance().ShowCount(), 0);
}

TEST_F(FreeBoosterOffer, GapSinceTheLastOfferAndAClockSetBackBeforeIt) {
  ReachLevel(15);
  Remote(FreeBoosterBeforeManager::kFrequencyName, "300");
  auto& m = FreeBoosterBeforeManager::Instance();
  m.Load();
  // Showing an offer both counts it and stamps the time from which the gap is measured.
  m.CountOfferShown();
  clock->Advance(300);
  // The elapsed time must be greater than the gap: 300 s are refused, 301 s accepted.
  EXPECT_FALSE(m.CanOffer()) << "exactly the gap is not enough";
  clock->Advance(1);
  EXPECT_TRUE(m.CanOffer());
  clock->Advance(-3600);
  EXPECT_FALSE(m.CanOffer()) << "the last offer lies ahead of the clock";
  Remote(FreeBoosterBeforeManager::kMaxTimeName, "-1");
  // The clock is now 301 - 3600 + 7200 = 3901 s past the last offer, so the gap no longer stands
  // in the way. No Load follows the new remote value, so CanOffer has to read the cap itself.
  clock->Advance(7200);
  EXPECT_FALSE(m.CanOffer()) << "a negative daily cap never offers";
}

TEST_F(FreeBoosterOffer, LifetimeVideoMilestonesOfBothCounters) {
  auto& offers = FreeBoosterBeforeManager::Instance();
  auto& tips = GoalTipsManager::Instance();
  DesignEvents();
  for (int n = 1; n <= 10; ++n) {
    // The offers counter is set before the tips counter, and the expected event names follow that
    // order. Totals such as 2 or 7 send nothing.
    offers.SetTotalCount(n);
    tips.SetTotalCount(n);
    const bool milestone = n == 1 || n == 3 || n == 5 || n == 10;
    const auto events = DesignEvents();
    if (milestone) {
      EXPECT_EQ(events, (std::vector<std::string>{"StartLevel_RV_" + std::to_string(n), "GoalTips_RV_" + std::to_string(n)}));
    } else {
      EXPECT_TRUE(events.empty()) << n;
    }
  }
  EXPECT_EQ(store->GetInt(GoalTipsManager::kTotalCountKey), 10);
  EXPECT_EQ(store->GetInt(FreeBoosterBeforeManager::kTotalCountKey), 10);
}

TEST_F(FreeBoosterOffer, TheFirstVideoPrizeOfAPlayersLifeIsThreeExtraMoves) {
  // The store is new, so this is the player's first roll, which is fixed to type 3; the rolls
  // after it may give each type from 0 to 3.
  EXPECT_EQ(RollAdsPrizeType(), 3);
  int seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    const int prize = RollAdsPrizeType();
    // The range is asserted before the value is used as an index into the four counters.
    ASSERT_GE(prize, 0);
    ASSERT_LE(prize, 3);
    ++seen[prize];
  }
  for (int p = 0; p < 4; ++p) EXPECT_GT(seen[p], 0) << p;
  // The argument is a prize type and not an amount. Type 1 queues a free bomb for the level's
  // start and type 3 adds three moves; both wait in mGameStatus until the start sequence uses
  // them.
  GrantAdsPrize(1);
  ASSERT_EQ(GamePlay::mGameStatus.chosenBoosters.size(), 1u);
  EXPECT_EQ(GamePlay::mGameStatus.chosenBoosters[0].kind, int(ItemKind::prop_RandomPosBomb));
  EXPECT_TRUE(GamePlay::mGameStatus.chosenBoosters[0].isFree);
  GrantAdsPrize(3);
  EXPECT_EQ(GamePlay::mGameStatus.startExtraMoves, 3);
}

TEST_F(FreeBoosterOffer, TheLevelStartRegistersAHandlerForEachOfItsListedPlacements) {
  PlatformBridge bridge(nullptr);
  RegisterLevelStartVideos(bridge.Dispatch());
  int mine = 0;
  for (const auto& row : RewardedVideoDispatch::RegisteredByFeatures()) {
    // rfind with position 0 is a test for a prefix, so several rows may share the beginning of a
    // feature name, while the goal dialog must match in full.
    if (std::string(row.feature).rfind("level ui: free booster", 0) != 0 &&
        std::string(row.feature) != "level ui: goal dialog")
      continue;
    ++mine;
    EXPECT_TRUE(bridge.Dispatch().HasHandler(row.placement)) << PlacementName(row.placement);
  }
  // Without this count the loop would pass even if no row matched.
  EXPECT_EQ(mine, 2);
  // With the dialog gone the payout still counts, and its prize waits for the level's start.
  EXPECT_TRUE(bridge.Dispatch().Dispatch(RewardedVideoPlacement::missionTarget_ads));
  EXPECT_EQ(GoalTipsManager::Instance().TotalCount(), 1);
  EXPECT_EQ(GamePlay::mGameStatus.startExtraMoves, 3) << "kept for the level";
}

// A headless engine with a level scene, the start windows and a board the start sequence plays on.
class StartSequence : public LevelStartFixture {
 protected:
  // The host joins the start window to this board: where cells and the move counter are on the
  // screen, and what to call when moves are added. It is passed as a pointer to a member and has
  // to be filled before a window opens.
  void SetUp() override {
    LevelStartFixture::SetUp();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterLevelStartWindows();
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
    host.board = &board.board;
    host.cellScreenPoint = [](GridPos c) { return std::optional<Vec2>(Vec2{float(c.x) * 10, float(c.y) * 10}); };
    host.movesScreenPoint = [] { return std::optional<Vec2>(Vec2{600, 40}); };
    host.movesAdded = [this] { ++movesShaken; };
    StartPropWindow::SetHost(&host);
  }
  void TearDown() override {
    // Cleared first, so that nothing reaches the host while the scene goes. Tasks and tweens are
    // stopped as well, because a waiting step of the sequence could otherwise go on in the next
    // test.
    StartPropWindow::SetHost(nullptr);
    Scenes().Reset();
    Tasks().StopAll();
    Tweens().KillAll();
    PanelHelper::ResetForTest();
    LevelStartFixture::TearDown();
  }
  // The board's views are updated along with the engine, unlike a plain engine step; the board
  // itself is not.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0 / 60);
      board.views.Update(1.f / 60);
    }
  }
  // Starts the sequence with these boosters and extra moves; true once it told the board to go on.
  bool Play(std::vector<SelectedBooster> chosen, int extraMoves, int frames = 600) {
    board.status.chosenBoosters = std::move(chosen);
    board.status.startExtraMoves = extraMoves;
    finished = false;
    // OnFinished is set inside the open callback, before the window's first frame, so even a
    // sequence with nothing to do cannot end unnoticed.
    PanelHelper::Instance().OpenWindow(StartPropWindow::kType, [this](Node* w) {
      w->GetComponent<StartPropWindow>()->OnFinished = [this] { finished = true; };
    });
    // Stops in the frame the sequence ends, so the window can still be examined afterwards. The
    // default of 600 frames is a limit of ten seconds.
    for (int i = 0; i < frames && !finished; ++i) Frames(1);
    return finished;
  }
  int Boosters(EItemType kind) const {
    int n = 0;
    for (const ElementData& e : board.board.Elements()) n += e.alive && e.kind == kind;
    return n;
  }
  void Stock(int rockets, int bombs, int balls) {
    // The inventory is a copy; the changes reach the player through SetInventory.
    PlayerInventory inv = Data().Inventory();
    inv.SetRandomPosRocket(rockets);
    inv.SetRandomPosBomb(bombs);
    inv.SetRandomPosBall(balls);
    Data().SetInventory(inv);
  }

  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  test::ViewedBoard board;
  StartPropHost host;
  bool finished = false;
  int movesShaken = 0;
};

using SB = SelectedBooster;
constexpr int kRocket = int(ItemKind::prop_RandomPosRocket);
constexpr int kBomb = int(ItemKind::prop_RandomPosBomb);
constexpr int kBall = int(ItemKind::prop_RandomPosBall);

TEST_F(StartSequence, ChosenBoostersAreTakenFromStockFreeOnesAreNotAndTheyLandApart) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"rrbygrbyg", "bygrbygrb", "gbrygbryg", "rrbygrbyg", "bygrbygrb",
                                           "gbrygbryg", "rrbygrbyg", "bygrbygrb", "gbrygbryg"})));
  // One rocket, one bomb, two balls. A paid rocket and a paid ball leave 0 and 1, and the free
  // bomb leaves its 1 untouched.
  Stock(1, 1, 2);
  board.sounds.clear();
  ASSERT_TRUE(Play({SB{kRocket, false}, SB{kBomb, true}, SB{kBall, false}}, 0));
  EXPECT_EQ(Boosters(EItemType::rocket), 1);
  EXPECT_EQ(Boosters(EItemType::bomb), 1);
  EXPECT_EQ(Boosters(EItemType::colorBall), 1);
  EXPECT_EQ(Data().Inventory().randomPosRocket, 0);
  EXPECT_EQ(Data().Inventory().randomPosBomb, 1) << "the free bomb is not taken from stock";
  EXPECT_EQ(Data().Inventory().randomPosBall, 1);
  EXPECT_TRUE(board.status.chosenBoosters.empty());
  EXPECT_EQ(board.status.inputLock, 0) << "the board is given back";
  const auto& cells = StartPropWindow::Instance()->ChosenCells();
  // Cells must be at least two steps apart, counted across plus down. Neighbours that share an
  // edge have distance 1 and fail; diagonal ones have 1 + 1 = 2 and pass.
  ASSERT_EQ(cells.size(), 3u);
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j)
      EXPECT_GE(std::abs(cells[i].x - cells[j].x) + std::abs(cells[i].y - cells[j].y), 2);
  // The window closes itself shortly after it has finished, so the chosen cells are read before
  // these frames.
  Frames(10);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(StartPropWindow::kType));
}

TEST_F(StartSequence, OnABoardWithFewerCubesOnlyThePlacedBoostersArePaidFor) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"r"})));
  // Three bombs are chosen and there is one cube: one is placed and paid for, 3 - 1 = 2 stay in
  // stock.
  Stock(0, 3, 0);
  ASSERT_TRUE(Play({SB{kBomb, false}, SB{kBomb, false}, SB{kBomb, false}}, 0));
  EXPECT_EQ(Boosters(EItemType::bomb), 1);
  EXPECT_EQ(Data().Inventory().randomPosBomb, 2) << "two found no cube and stay with the player";
}

// A booster chosen while its free time ran can reach the start after the time ended: without
// stock it must not be placed for nothing.
TEST_F(StartSequence, AChosenBoosterIsPlacedOnlyWhileTheStockOrItsFreeTimeCoversIt) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"rrbygrbyg", "bygrbygrb", "gbrygbryg", "rrbygrbyg", "bygrbygrb",
                                           "gbrygbryg", "rrbygrbyg", "bygrbygrb", "gbrygbryg"})));
  Stock(0, 1, 0);
  // Stock is checked for each booster in turn. The first bomb takes the only one, so the second
  // finds none and is skipped; the skipped ones must not keep the sequence from ending.
  ASSERT_TRUE(Play({SB{kRocket, false}, SB{kBomb, false}, SB{kBomb, false}, SB{kBall, true}}, 0));
  EXPECT_EQ(Boosters(EItemType::rocket), 0) << "no rocket in stock";
  EXPECT_EQ(Boosters(EItemType::bomb), 1) << "one bomb in stock";
  EXPECT_EQ(Boosters(EItemType::colorBall), 1) << "a free ball needs no stock";
  EXPECT_EQ(Data().Inventory().randomPosBomb, 0);
  EXPECT_EQ(board.status.inputLock, 0);
}

TEST_F(StartSequence, ExtraMovesFlyToTheCounterAndTheLevelGoesOnAfterwards) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"rrby", "bygr"})));
  const int before = board.status.movesAllowed;
  // 0.7 s wait, about 1.5 s of flight and 0.5 s after it.
  EXPECT_FALSE(Play({}, 3, 60 * 2));
  EXPECT_EQ(board.status.movesAllowed, before) << "the moves count once the label lands";
  // 120 frames are 2 s, before the end at about 2.7 s; up to 60 more reach 3 s.
  for (int i = 0; i < 60 && !finished; ++i) Frames(1);
  ASSERT_TRUE(finished);
  EXPECT_EQ(board.status.movesAllowed, before + 3);
  EXPECT_EQ(board.status.startExtraMoves, 0);
  EXPECT_EQ(movesShaken, 1);
}

TEST_F(StartSequence, StreakBoxWithTwoBombsShowsItsSecondSkinAndEndsWhenBothLanded) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"rrbygrbyg", "bygrbygrb", "gbrygbryg", "rrbygrbyg"})));
  // Set by hand and not through Play, because the test has to stop in the middle of the sequence.
  // All the chosen boosters come from the streak, so they leave from the box.
  board.status.chosenBoosters = {SB{kBomb, true, true}, SB{kBomb, true, true}};
  finished = false;
  PanelHelper::Instance().OpenWindow(StartPropWindow::kType, [this](Node* w) {
    w->GetComponent<StartPropWindow>()->OnFinished = [this] { finished = true; };
  });
  Frames(60);  // 0.7 s: the box opens
  StartPropWindow* w = StartPropWindow::Instance();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->mBox->ActiveSelf()) << finished << " " << Boosters(EItemType::bomb) << " " << board.status.chosenBoosters.size();
  EXPECT_EQ(w->mBox->GetComponent<Image>()->Sprite(), "art/level_ui/start_box_gift02.svg");
  // 60 + 72 frames make 2.2 s: both figures are shown but the bombs have not all landed, so the
  // start must not have finished.
  Frames(72);  // the figures are out
  EXPECT_EQ(w->BoxFiguresShown(), 2);
  EXPECT_FALSE(finished);
  for (int i = 0; i < 300 && !finished; ++i) Frames(1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(Boosters(EItemType::bomb), 2);
}

TEST_F(StartSequence, ThreeStreakBombsLeaveTogetherAndEachLandsAtTheEndOfItsOwnFlight) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"rrbygrbyg", "bygrbygrb", "gbrygbryg", "rrbygrbyg"})));
  board.status.chosenBoosters = {SB{kBomb, true, true}, SB{kBomb, true, true}, SB{kBomb, true, true}};
  finished = false;
  PanelHelper::Instance().OpenWindow(StartPropWindow::kType, [this](Node* w) {
    w->GetComponent<StartPropWindow>()->OnFinished = [this] { finished = true; };
  });
  Frames(1);
  StartPropWindow* w = StartPropWindow::Instance();
  ASSERT_NE(w, nullptr);
  std::vector<PushLvItemTrail*> trails;
  for (Node* item : w->mPushLvBoxItems) trails.push_back(item->GetComponent<PushLvItemTrail>());
  ASSERT_EQ(trails.size(), 3u);
  // Waits for the first trail to run and then expects the other two to be running in the same
  // frame, which shows a common departure.
  for (int i = 0; i < 400 && !trails[0]->Running(); ++i) Frames(1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(trails[size_t(i)]->Running()) << i;
    // Durations are 0.3, 0.4 and 0.5 s. The bombs leave together, so this difference alone spreads
    // the landings.
    EXPECT_FLOAT_EQ(trails[size_t(i)]->Duration(), 0.3f + 0.1f * float(i));
    // The control point: a quarter of the way across, 100 units above the start.
    const Vec2 a = trails[size_t(i)]->StartPoint(), c = trails[size_t(i)]->ControlPoint(), e = trails[size_t(i)]->EndPoint();
    EXPECT_FLOAT_EQ(c.x, a.x + (e.x - a.x) * 0.25f);
    EXPECT_FLOAT_EQ(c.y, a.y - 100);
  }
  // Frames of 1/60 s: the flights end after 18, 24 and 30 frames, each bomb on arrival.
  std::vector<int> landedAt;
  for (int f = 1; f <= 40; ++f) {
    const int before = Boosters(EItemType::bomb);
    Frames(1);
    // Adds one entry for each new bomb, so two that land in one frame are both recorded.
    for (int k = before; k < Boosters(EItemType::bomb); ++k) landedAt.push_back(f);
  }
  ASSERT_EQ(landedAt.size(), 3u);
  // 0.3 s are 18 frames and each further 0.1 s adds 6; one frame of tolerance covers rounding in
  // the summed steps.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(landedAt[size_t(i)], 18 + 6 * i, 1) << i;
  for (int i = 0; i < 60 && !finished; ++i) Frames(1);
  EXPECT_TRUE(finished) << "the start ends after the last arrival";
}

TEST(PushLvTrail, TheCurveRunsFromStartThroughTheControlPullToTheEnd) {
  const Vec2 s{0, 0}, c{10, -100}, e{40, 60};
  // Half-way the weights are 1/4, 1/2 and 1/4: x = 0 + 5 + 10 = 15 and y = 0 - 50 + 15 = -35.
  const Vec2 mid = PushLvItemTrail::CurvePoint(s, c, e, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 0.25f * 0 + 0.5f * 10 + 0.25f * 40);
  EXPECT_FLOAT_EQ(mid.y, 0.5f * -100 + 0.25f * 60);
  EXPECT_FLOAT_EQ(PushLvItemTrail::CurvePoint(s, c, e, 1).x, e.x);
  EXPECT_FLOAT_EQ(PushLvItemTrail::CurvePoint(s, c, e, 0).y, s.y);
}

TEST_F(StartSequence, AStreakBoxWithoutACubeIsNotShown) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"r"})));
  // Removes the single cube, so the streak bomb has nowhere to go. The sequence must still report
  // its end, or the level would never start.
  board.board.RemoveElement(board.board.ElementOnCell({0, 0})->index, false);
  ASSERT_TRUE(Play({SB{kBomb, true, true}}, 0));
  EXPECT_FALSE(StartPropWindow::Instance()->mBox->ActiveSelf());
}

}  // namespace
}  // namespace pf
