/*
 * Checks the flights that carry counted goal pieces and rocket power across the level screen, from
 * the curve arithmetic up to the credit a landing gives. The first tests call static helpers with
 * fixed points; the fixture then opens both overlay windows in a headless scene, joins them to a
 * board through Link and steps the engine in fixed frames. A board hit raises a goal's collected
 * count at once, the overlay launches a flyer in the next frame, and the landing raises its
 * arrived count. Scene, windows and tweens outlive a single test, so set-up and tear-down both
 * clear shared state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board_damage/board_fixture.hpp"
#include "board_views/views_fixture.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/ease.hpp"
#include "engine/motion/tween.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/big_rocket_power_collect_window.hpp"
#include "level_ui/flight_windows.hpp"
#include "level_ui/item_collect_window.hpp"

namespace pf {
namespace {

constexpr float kFrame = 1.f / 60;

TEST(CurveFlightTest, EasingCurvePointsAndSteps) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0), 0);
  // OutQuad runs fast first and slows down: 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 1), 1);

  const FlightPoint a{0, 0}, c{100, -100}, e{200, 0};
  EXPECT_EQ(CurvePoint(0, a, c, e), a);
  EXPECT_EQ(CurvePoint(1, a, c, e), e);
  // At the middle of the curve the weights are 1/4, 1/2 and 1/4, so y = 0.5 * -100 = -50: the
  // control point pulls the path but is not on it.
  EXPECT_FLOAT_EQ(CurvePoint(0.5f, a, c, e).y, -50);

  // Half the time is three quarters of the way along the eased curve; a long frame ends it
  // exactly on the end point.
  CurveFlight f{a, c, e, 1, 0, true};
  f.Step(0.5f);
  EXPECT_EQ(f.Position(), CurvePoint(0.75f, a, c, e));
  // Step returns true in the call that reaches the end and false once the flight is over, so a
  // landing is reported a single time. The elapsed time stops at the duration, 1, although 0.5 + 5
  // was stepped.
  EXPECT_TRUE(f.Step(5));
  EXPECT_FLOAT_EQ(f.elapsed, 1);
  EXPECT_EQ(f.Position(), e);
  EXPECT_FALSE(f.Step(kFrame));
}

TEST(CurveFlightTest, ControlPointsFanOutByRank) {
  const FlightPoint p0{100, -900}, end{360, -60};
  // Cubes of one batch dip 75 deeper per rank, gold pieces 25.
  EXPECT_FLOAT_EQ(ItemCollectWindow::CommonControl(p0, end, 0, -1000, 75).y -
                      ItemCollectWindow::CommonControl(p0, end, 1, -1000, 75).y, 75);
  EXPECT_FLOAT_EQ(ItemCollectWindow::CommonControl(p0, end, 0, -1000, 25).y -
                      ItemCollectWindow::CommonControl(p0, end, 1, -1000, 25).y, 25);
  // The control point lies a quarter of the way across: 100 + (360 - 100) / 4 = 165.
  EXPECT_FLOAT_EQ(ItemCollectWindow::CommonControl(p0, end, 0, -1000, 75).x, 165);
  // Flight points have y growing upwards, the negative of the screen's y, so this control at 340
  // lies above the goal at -60.
  EXPECT_FLOAT_EQ(ItemCollectWindow::SpringControl(p0, end, 2).y, -60 + 300 + 100);
  EXPECT_FLOAT_EQ(ItemCollectWindow::HopControl(p0, end).y, -60 + 200);  // starting below the goal
  // With the ends swapped the flight starts above its goal, and the height is then measured from
  // the start: -60 + 500 = 440.
  EXPECT_FLOAT_EQ(ItemCollectWindow::HopControl(end, p0).y, -60 + 500);
  // Rocket power dips under both ends; later ranks travel 0.1 s longer.
  EXPECT_FLOAT_EQ(BigRocketPowerCollectWindow::PowerControl(p0, end).y, -900 - 300);
  // Both calls share the same end points, so the part of the duration that depends on distance
  // cancels and the three ranks between them remain: 3 * 0.1 s.
  EXPECT_NEAR(BigRocketPowerCollectWindow::PowerDuration(p0, end, 3) -
                  BigRocketPowerCollectWindow::PowerDuration(p0, end, 0), 0.3f, 1e-5f);
}

TEST(CollectKindTest, EveryFlyerKindHasATemplateWithTheItemsLook) {
  const FlyerTemplates t = BuildFlyerTemplates();
  // Slot 0 has no look. The loop starts at 1 for that reason, and a kind added without a look
  // fails there with its number printed.
  EXPECT_TRUE(t[0].look.empty());
  for (int k = 1; k < kFlyerTemplateCount; ++k) EXPECT_FALSE(t[size_t(k)].look.empty()) << k;
  EXPECT_EQ(CollectKindMap::GetCollectKind(EItemType::cube, EColorType::red), CollectKind::element_Red);
  // The lookup uses type and colour together: a bowling item without a colour has a kind of its
  // own next to the coloured ones, while a type that has no flyer, such as grass below, gives
  // none.
  EXPECT_EQ(CollectKindMap::GetCollectKind(EItemType::bowling, EColorType::none), CollectKind::bowling_NoColor);
  EXPECT_EQ(CollectKindMap::GetCollectKind(EItemType::bowling, EColorType::orange), CollectKind::bowling_Orange);
  EXPECT_EQ(CollectKindMap::GetCollectKind(EItemType::big_panda_2022_5_17, EColorType::none), CollectKind::big_panda);
  EXPECT_EQ(CollectKindMap::GetCollectKind(EItemType::grass, EColorType::none), CollectKind::none);
  EXPECT_EQ(t[size_t(CollectKind::element_Blue)].look, "art/board/cubes/blue_0.svg");
  EXPECT_EQ(t[size_t(CollectKind::pencil)].member, FlyerMember::rabbit);
}

// A level scene with the two overlays open over a viewed board; cells map to screen points
// 50 pixels apart, row 0 at the bottom.
class FlightsTest : public ::testing::Test {
 protected:
  // The order matters: state left by an earlier test goes first, the window types are registered
  // before they are opened, and the scene is loaded before the windows open in it. One frame runs
  // before the instances are read. A failed ASSERT here keeps the test body from running with null
  // windows.
  void SetUp() override {
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterFlightWindows();
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
    PanelHelper::Instance().OpenWindow(ItemCollectWindow::kType, [](Node*) {});
    PanelHelper::Instance().OpenWindow(BigRocketPowerCollectWindow::kType, [](Node*) {});
    engine.Step(kFrame);
    items = ItemCollectWindow::Instance();
    power = BigRocketPowerCollectWindow::Instance();
    ASSERT_NE(items, nullptr);
    ASSERT_NE(power, nullptr);
  }
  void TearDown() override {
    Tweens().KillAll();  // the scene goes without ending its nodes' tweens
    Scenes().Reset();
    PanelHelper::ResetForTest();
  }
  // Gives both overlays the same board and cell mapping; the tests call it after the board has
  // started. Cell (3, 1), for example, maps to the screen point (250, 1050). The link holds a
  // plain pointer to the fixture's board, which outlives the scene because TearDown resets the
  // scene before the members are destroyed.
  void Link() {
    CollectBoardLink link{&b.board, [](GridPos c) -> std::optional<Vec2> {
                            return Vec2{100 + 50 * float(c.x), 1100 - 50 * float(c.y)};
                          }};
    items->SetBoard(link);
    power->SetBoard(link);
  }
  // Steps the engine alone. The board and its views do not advance here, so a test that needs the
  // board to play on has to update them itself.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Arrived counts landed pieces and Collected counts what the board has scored; the difference is
  // what is still on its way.
  int Arrived(int slot = 0) const { return b.board.Goals().mTargetList()[size_t(slot)].arrived; }
  int Collected(int slot = 0) const { return b.board.Goals().mTargetList()[size_t(slot)].collected; }

  // The engine takes a pointer to the renderer, so the renderer is declared first: it is built
  // before the engine and destroyed after it.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  test::ViewedBoard b;
  ItemCollectWindow* items = nullptr;
  BigRocketPowerCollectWindow* power = nullptr;
};

TEST_F(FlightsTest, CountedCubeLandsOnItsEntryAfterItsFlightAndOnlyThenCounts) {
  ASSERT_TRUE(b.Start(test::ViewLevel({"rrbb", "bbrr"})));
  Link();
  // Counting the hit directly, without a tap, gives exactly one piece to follow.
  b.board.CountTargetHit(EItemType::cube, EColorType::red, GridPos{1, 0});
  EXPECT_TRUE(items->HasPending()) << "pending from the frame it is counted";
  EXPECT_EQ(Collected(), 1);
  Frames(1);
  ASSERT_EQ(items->FlyersInAir(), 1u);
  EXPECT_EQ(Arrived(), 0);

  // Cell (1, 0) sits at (150, 1100); with no goal panel the flight heads for the top centre.
  const FlightPoint p0{150, -1100}, end{360, 0};
  const float d = CurveFlight::PolygonDuration(p0, ItemCollectWindow::CommonControl(p0, end, 0, p0.y, 75), end, 1400);
  const int frames = int(std::ceil(d / kFrame));
  // One frame has already run since the launch, so this stops one frame short of the computed
  // landing. The four frames further down pass it with room for rounding.
  Frames(frames - 2);
  EXPECT_EQ(Arrived(), 0) << "still in the air";
  EXPECT_TRUE(items->HasPending());
  Frames(4);
  EXPECT_EQ(Arrived(), 1);
  EXPECT_EQ(items->FlyersInAir(), 0u);
  EXPECT_FALSE(items->HasPending());
}

TEST_F(FlightsTest, BoardWaitsForTheFlyersBeforeItDecidesTheLastMove) {
  struct Screens : BoardScreens {
    // The board asks this window through ItemCollectPending, so the pointer is set before the
    // screens are handed over.
    const ItemCollectWindow* w = nullptr;
    int fails = 0;
    bool ItemCollectPending() const override { return w->HasPending(); }
    void OpenFail() override { ++fails; }
  } screens;
  screens.w = items;
  auto level = test::ViewLevel({"rrbb", "bbyy"});
  // With a single move the tap below uses up the level, and the board has to choose between win
  // and fail while the pieces are still flying.
  level.file.moves = 1;
  ASSERT_TRUE(b.Start(level));
  b.board.SetScreens(&screens);
  Link();
  ASSERT_TRUE(b.board.HandleBoardTap(GridPos{0, 1}));
  // Without this flag the check inside the loop could pass without ever having run.
  bool sawFlight = false;
  for (int i = 0; i < 600 && screens.fails == 0; ++i) {
    b.views.Update(kFrame);
    b.board.Update(kFrame);
    engine.Step(kFrame);
    if (items->HasPending()) {
      sawFlight = true;
      EXPECT_FALSE(b.status.levelEndPending) << "decided while the pieces fly";
    }
  }
  EXPECT_TRUE(sawFlight);
  EXPECT_EQ(screens.fails, 1);
  EXPECT_EQ(Arrived(), 2);
}

TEST_F(FlightsTest, MissingTemplateCreditsAtOnce) {
  ASSERT_TRUE(b.Start(test::ViewLevel({"rrbb", "bbrr"})));
  Link();
  // An empty look leaves nothing to fly. The goal is then credited in the launch frame, since a
  // piece that never lands would keep the board waiting.
  items->Templates()[size_t(CollectKind::element_Red)].look.clear();
  b.board.CountTargetHit(EItemType::cube, EColorType::red, GridPos{0, 1});
  Frames(1);
  EXPECT_EQ(Arrived(), 1);
  EXPECT_EQ(items->FlyersInAir(), 0u);
  EXPECT_FALSE(items->HasPending());
}

TEST_F(FlightsTest, FlightOfAnEarlierLevelCreditsNothing) {
  ASSERT_TRUE(b.Start(test::ViewLevel({"rrbb", "bbrr"})));
  Link();
  b.board.CountTargetHit(EItemType::cube, EColorType::red, GridPos{0, 1});
  Frames(2);
  ASSERT_EQ(items->FlyersInAir(), 1u);
  CollectFlightData old;
  old.kind = CollectKind::element_Red;
  old.slot = 0;
  // The level number is read before ResetPending, so the data still belongs to the level that is
  // being left.
  old.level = items->Level();

  items->ResetPending();  // the next level loads
  // Set to zero so that a late credit, from the direct call or from the flyer that was in the air,
  // would show in the 180 frames that follow.
  b.board.Goals().mTargetList()[0].arrived = 0;
  items->OnFlightArrived(old);
  Frames(180);
  EXPECT_EQ(Arrived(), 0);
  EXPECT_EQ(items->PendingCount(), 0);
  EXPECT_EQ(items->FlyersInAir(), 0u);
  EXPECT_FALSE(items->HasPending());
}

TEST_F(FlightsTest, PandaCreditsInItsLaunchFrameAndSnowmanAfterTwoSeconds) {
  ASSERT_TRUE(b.Start(test::ViewLevel({"rrbb", "bbrr"})));
  // The goals are replaced after Start, which sets up the level's own. Slot 0 is then the panda
  // and slot 1 the snowman.
  b.board.Goals().mTargetList() = {{EItemType::small_panda, EColorType::none, 0, 0, 2},
                                   {EItemType::snowman, EColorType::none, 0, 0, 1}};
  Link();
  b.board.CountTargetHit(EItemType::small_panda, EColorType::none, GridPos{0, 0});
  b.board.CountTargetHit(EItemType::snowman, EColorType::none, GridPos{1, 0});
  Frames(1);
  EXPECT_EQ(Arrived(0), 1);
  EXPECT_EQ(items->FlyersInAir(), 2u) << "the panda jumps off while its goal already counts";
  // 1 + 110 frames are 1.85 s, short of the snowman's two seconds; 20 more make about 2.18 s, just
  // past them.
  Frames(110);
  EXPECT_EQ(Arrived(1), 0);
  Frames(20);
  EXPECT_EQ(Arrived(1), 1);
}

TEST_F(FlightsTest, EveryKindOfFlyerLandsOnceAndGoes) {
  ASSERT_TRUE(b.Start(test::ViewLevel({"rrbb", "bbrr"})));
  Link();
  const EItemType kinds[] = {EItemType::cube,      EItemType::big_bear_2022, EItemType::small_bear_2022,
                             EItemType::pencil,    EItemType::ball,          EItemType::candy,
                             EItemType::dieHanTa,  EItemType::snowman,       EItemType::small_panda,
                             EItemType::bird,      EItemType::bigDog,        EItemType::bowling};
  for (EItemType kind : kinds) {
    SCOPED_TRACE(std::string(ItemTypeName(kind)));
    const EColorType colour = kind == EItemType::cube ? EColorType::green : EColorType::none;
    // The same window serves every round, so a flyer or pending piece left by one kind would upset
    // the count of three for the next.
    b.board.Goals().mTargetList() = {{kind, colour, 0, 0, 3}};
    for (int i = 0; i < 3; ++i) b.board.CountTargetHit(kind, colour, GridPos{i, 0});
    Frames(1);
    EXPECT_EQ(items->FlyersInAir(), 3u);
    Frames(6 * 60);
    EXPECT_EQ(Arrived(), 3);
    EXPECT_EQ(items->FlyersInAir(), 0u);
    EXPECT_FALSE(items->HasPending());
  }
}

TEST_F(FlightsTest, RocketPowerWaitsItsDelayThenFliesAndAnOddColourIsDropped) {
  ASSERT_TRUE(b.Start(test::ViewLevel({"rrbb", "bbrr"})));
  Link();
  RocketPowerFlightData f;
  f.colour = int(EColorType::red);
  f.from = {0, 0};
  f.to = {3, 1};
  f.delay = 0.5f;
  power->AddFlight(f);
  RocketPowerFlightData odd = f;
  odd.colour = 9;
  // A negative delay would be due at once, so an empty air after the first frame shows that the
  // odd colour was dropped, not just held back.
  odd.delay = -1;
  power->AddFlight(odd);
  EXPECT_TRUE(power->HasPending()) << "waiting for its delay, before any flyer exists";
  Frames(1);
  EXPECT_EQ(power->FlyersInAir(), 0u);
  // 31 frames are about 0.52 s, just over the 0.5 s delay; a single flyer means that just the red
  // unit was launched.
  Frames(30);
  EXPECT_EQ(power->FlyersInAir(), 1u);
  Frames(120);
  EXPECT_EQ(power->FlyersInAir(), 0u);
  EXPECT_FALSE(power->HasPending());

  power->AddFlight(f);
  power->ResetPending();  // a level load drops the waiting unit too
  EXPECT_FALSE(power->HasPending());
}

TEST_F(FlightsTest, InstanceGoesWithItsWindow) {
  PanelHelper::Instance().DestroyWindow(ItemCollectWindow::kType);
  PanelHelper::Instance().DestroyWindow(BigRocketPowerCollectWindow::kType);
  // The instances are checked after one more frame. The fixture's own pointers to these windows
  // must not be used from here on.
  Frames(1);
  EXPECT_EQ(ItemCollectWindow::Instance(), nullptr);
  EXPECT_EQ(BigRocketPowerCollectWindow::Instance(), nullptr);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(RocketPowerEventsTest, TappedGroupFeedsTheRocketCubeByCubeAndOtherClearsAtOnce) {
  struct Events : damage::test::RecordingEvents {
    std::vector<int> ranks;
    void OnBigRocketFed(const ElementData& rocket, GridPos, int rank) override {
      EXPECT_EQ(rocket.kind, EItemType::big_rocket);
      ranks.push_back(rank);
    }
  } events;
  // Declared after the events object the board points to, so the board is destroyed first.
  damage::test::BoardFixture f(5, 3);
  f.board.SetDamageEvents(&events);
  f.Add(EItemType::big_rocket, EColorType::red, {4, 2}, 0, 9);
  for (int x = 0; x < 3; ++x) f.Add(EItemType::cube, EColorType::red, {x, 0});
  f.Add(EItemType::cube, EColorType::red, {0, 2});
  f.damage.ClearGroup({{0, 0}, {1, 0}, {2, 0}});
  f.damage.DamageCell({0, 2}, 1, false);
  // The ranks follow the order of the cells passed to ClearGroup. The red cube hit by DamageCell
  // belongs to no group and reports -1, which tells the listener not to stagger it.
  EXPECT_EQ(events.ranks, (std::vector<int>{0, 1, 2, -1}));
}

}  // namespace
}  // namespace pf
