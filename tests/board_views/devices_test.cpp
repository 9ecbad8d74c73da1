/*
 * Plays each device on a small live board and follows its flyers from launch to landing.
 * Destroying or hitting a device starts flights in the overlays, and stepping views and board
 * together lets them land and change cells, elements and goals. The tests look at pending counts,
 * claimed cells and cell locks while things are in the air, then at the board once they are down.
 * Most levels settle before the device is triggered, so that falling cubes do not mix with the
 * effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board_views/device_overlay_screens.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

using test::ViewedBoard;
using test::ViewLevel;

// Elements() also holds entries that are no longer alive, so the flag has to be checked before the
// kind.
int CountKind(GamePlay& g, EItemType kind) {
  int n = 0;
  for (const ElementData& e : g.Elements()) n += e.alive && e.kind == kind;
  return n;
}

// Gives the first living element of the kind, or -1 when there is none.
int IndexOf(GamePlay& g, EItemType kind) {
  for (const ElementData& e : g.Elements())
    if (e.alive && e.kind == kind) return e.index;
  return -1;
}

// Advances views before the board, in frames of 1/60 s. A time that is not a whole number of
// frames is rounded up: 0.12 s runs 8 frames.
void Step(ViewedBoard& b, float seconds) {
  for (float t = 0; t < seconds; t += 1.f / 60) {
    b.views.Update(1.f / 60);
    b.board.Update(1.f / 60);
  }
}

TEST(BallLauncher, BasketThrowsTwoBallsToDifferentCubesAndHoldsTheMoveUntilBothLand) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"rrr", "rKr", "rrr"}, {{'K', EItemType::ball_basket}}, {{EItemType::ball, EColorType::none, 0, 0, 2}})));
  b.RunUntilSettled();
  BallLauncherWindow& balls = b.views.Devices().balls;
  b.DestroyForOverlays(IndexOf(b.board, EItemType::ball_basket));
  EXPECT_EQ(balls.PendingCount(), 2);
  // A claim reserves the target cube while its ball is in the air, which is why the two cells
  // differ. Landing gives the claims back, so the list ends empty.
  ASSERT_EQ(balls.mOverlay.claimedCells.size(), 2u);
  EXPECT_NE(balls.mOverlay.claimedCells[0], balls.mOverlay.claimedCells[1]);
  Step(b, 0.2f);
  EXPECT_TRUE(balls.HasPending());
  Step(b, 2.f);
  EXPECT_FALSE(balls.HasPending());
  EXPECT_EQ(CountKind(b.board, EItemType::ball), 2);
  EXPECT_TRUE(balls.mOverlay.claimedCells.empty());
}

TEST(BallLauncher, WithNoCubeAndNoEmptyCellEachLostBallLowersTheGoal) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"J"}, {{'J', EItemType::jelly}}, {{EItemType::ball, EColorType::none, 0, 0, 5}})));
  BallLauncherWindow& balls = b.views.Devices().balls;
  balls.LaunchBall(0.38f, 0.38f);
  balls.LaunchBall(0.38f, 0.38f);
  // The only cell holds jelly, so neither ball has a target. Both are lost on launch instead of
  // flying, and the goal goes from 5 to 3.
  EXPECT_EQ(balls.PendingCount(), 0);
  EXPECT_EQ(b.board.Goals().mTargetList()[0].required, 3);
}

TEST(DeviceOverlays, ReplayWithFlightsInTheAirDropsThemAndNeverFreezes) {
  ViewedBoard b;
  const auto level = ViewLevel({"rrr", "rKr", "rrr"}, {{'K', EItemType::ball_basket}}, {{EItemType::ball, EColorType::none, 0, 0, 2}});
  ASSERT_TRUE(b.Start(level));
  b.RunUntilSettled();
  b.board.RemoveElement(IndexOf(b.board, EItemType::ball_basket), true);
  b.views.Devices().bread.AddBreadDrop(0, 0, 12345);  // a queued bread of a machine that will not exist
  Step(b, 0.1f);
  // Makes sure the replay really interrupts something; on an idle overlay the checks below would
  // prove nothing.
  ASSERT_TRUE(b.views.Devices().AnyPending());
  ASSERT_TRUE(b.Start(level));  // replay in the same scene
  EXPECT_FALSE(b.views.Devices().AnyPending());
  EXPECT_EQ(b.views.Devices().bread.QueuedCount(), 0u);
  // The frame count shows that nothing hangs: a board still waiting for a dropped flight would not
  // settle within the limit.
  const int frames = b.RunUntilSettled();
  EXPECT_LT(frames, 2000);
  EXPECT_EQ(CountKind(b.board, EItemType::ball), 0);  // the old balls landed on nothing
  EXPECT_EQ(b.views.Devices().FlyersInAir(), 0u);
}

TEST(DeviceOverlays, RulesOwnedBasketShowsItsBallsOnlyWhenTheirFlightsLand) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"rrr", "rKr", "rrr"}, {{'K', EItemType::ball_basket}},
                                {{EItemType::ball, EColorType::none, 0, 0, 2}})));
  b.RunUntilSettled();
  b.board.RemoveElement(IndexOf(b.board, EItemType::ball_basket), true);  // the rules place both balls
  // Both balls are on the board from the first moment; only their views wait for the flights. The
  // count therefore stays at 2 from here to the end.
  ASSERT_EQ(CountKind(b.board, EItemType::ball), 2);
  EXPECT_EQ(b.views.Devices().balls.PendingCount(), 2);
  for (const ElementData& e : b.board.Elements())
    if (e.alive && e.kind == EItemType::ball) { EXPECT_TRUE(b.views.ViewAt(e.index)->hidden); }
  b.RunUntilSettled();
  EXPECT_FALSE(b.views.Devices().AnyPending());
  for (const ElementData& e : b.board.Elements())
    if (e.alive && e.kind == EItemType::ball) { EXPECT_FALSE(b.views.ViewAt(e.index)->hidden); }
  EXPECT_EQ(CountKind(b.board, EItemType::ball), 2);  // nothing placed twice
}

TEST(BreadMachine, TwoHitsQueueOneBreadThatFliesOnlyFromASettledBoard) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"rbr", "bMb", "rbr"}, {{'M', EItemType::breadMachine}}, {{EItemType::bread, EColorType::none, 0, 0, 2}})));
  b.RunUntilSettled();
  const int machine = IndexOf(b.board, EItemType::breadMachine);
  BreadDropWindow& bread = b.views.Devices().bread;
  ElementView* view = b.views.ViewAt(machine);
  ASSERT_NE(view, nullptr);
  // The first hit only makes the bread ready inside the machine. The second one sends it to the
  // queue.
  EXPECT_TRUE(b.views.OnDeviceHit(machine));
  EXPECT_EQ(bread.QueuedCount(), 0u);
  EXPECT_TRUE(view->mLooks[1].shown);  // bread ready in the machine
  // Here false takes the lock and true, further down, releases it. The held lock keeps the board
  // unstable, and so the bread in the queue.
  b.board.LockCells({{0, 0}}, false);  // the board is not stable yet
  EXPECT_TRUE(b.views.OnDeviceHit(machine));
  EXPECT_EQ(bread.QueuedCount(), 1u);
  EXPECT_TRUE(bread.IsQueued(machine));
  Step(b, 0.2f);
  EXPECT_EQ(bread.QueuedCount(), 1u);
  EXPECT_FALSE(bread.HasPending());  // queued breads are not pending
  b.board.LockCells({{0, 0}}, true);
  Step(b, 0.05f);
  // A few frames after the release the bread has moved from the queue into the air, and only now
  // does it count as pending.
  EXPECT_EQ(bread.QueuedCount(), 0u);
  EXPECT_TRUE(bread.HasPending());
  Step(b, 1.5f);
  EXPECT_FALSE(bread.HasPending());
  EXPECT_EQ(CountKind(b.board, EItemType::bread), 1);
}

TEST(RocketBox, FuseLocksTheCellThenThreeRocketsEachHitOnce) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"jjjj", "jXjj", "jjjj"}, {{'X', EItemType::rocketBox}, {'j', EItemType::jelly}},
                                {{EItemType::jelly, EColorType::none, 0, 0, 11}})));
  b.RunUntilSettled();
  const int box = IndexOf(b.board, EItemType::rocketBox);
  const GridPos at = b.board.ElementAt(box)->Pos();
  // The condition covers the whole && chain, so other elements add 0. Layers are summed rather
  // than elements counted, because a hit may take a layer and leave the jelly in place.
  auto jellyLayers = [&b] {
    int n = 0;
    for (const ElementData& e : b.board.Elements()) n += e.alive && e.kind == EItemType::jelly ? e.layers : 0;
    return n;
  };
  const int layers = jellyLayers();
  b.DestroyForOverlays(box);
  RocketBoxWindow& rockets = b.views.Devices().rockets;
  // While the fuse burns the cell lock alone holds the board, since no rocket is pending yet. Half
  // a second later the lock is gone and the three rockets hold it instead.
  EXPECT_EQ(b.board.GetCell(at)->lockCount, 1);
  EXPECT_FALSE(b.board.IsBoardStable());
  EXPECT_FALSE(rockets.HasPending());
  Step(b, 0.5f);
  EXPECT_EQ(b.board.GetCell(at)->lockCount, 0);
  EXPECT_EQ(rockets.PendingCount(), 3);
  Step(b, 3.f);
  EXPECT_FALSE(rockets.HasPending());
  EXPECT_EQ(b.Count("sound_rocket_explode"), 3);
  EXPECT_EQ(jellyLayers(), layers - 3);  // one point of damage each
}

TEST(RocketBox, WithoutGoalsOrCubesRocketsVanishAndTheCountReturnsToZero) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"X"}, {{'X', EItemType::rocketBox}}, {{EItemType::jelly, EColorType::none, 0, 0, 1}})));
  b.DestroyForOverlays(IndexOf(b.board, EItemType::rocketBox));
  // Keep the cell empty of cubes: refills are jelly-free cubes, so remove whatever lands.
  Step(b, 0.47f);
  if (ElementData* e = b.board.ElementOnCell({0, 0})) b.board.RemoveElement(e->index, false);
  b.board.LockCells({{0, 0}}, false);
  Step(b, 0.5f);
  // A rocket without a target must still give back its place in the count, or the board would wait
  // for it. The missing sound shows that it hit nothing.
  EXPECT_EQ(b.views.Devices().rockets.PendingCount(), 0);
  EXPECT_EQ(b.Count("sound_rocket_explode"), 0);
}

TEST(BubbleDevices, ContainerThrowsFiveAndBoxMissilesRaiseTheGoal) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"rrrr", "rUrr", "rrrr"}, {{'U', EItemType::bubbleContainer}}, {{EItemType::bubble, EColorType::none, 0, 0, 1}})));
  b.RunUntilSettled();
  b.DestroyForOverlays(IndexOf(b.board, EItemType::bubbleContainer));
  BubbleCannonWindow& bubbles = b.views.Devices().bubbles;
  EXPECT_EQ(bubbles.PendingCount(), 5);
  Step(b, 3.f);
  EXPECT_FALSE(bubbles.HasPending());
  int withBubble = 0;
  // Adds up the bubbles over all 12 cells, so it does not matter which five the container picked.
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y) withBubble += b.board.GetCell({x, y})->bubble;
  EXPECT_EQ(withBubble, 5);
  EXPECT_TRUE(bubbles.mOverlay.claimedCells.empty());

  // Both cells are set by hand, because the five random landings may or may not have touched them.
  b.board.GetCell({0, 0})->bubble = 0;
  b.board.GetCell({3, 2})->bubble = 1;  // already bubbled: the missile changes nothing there
  // Read again here, so that only the change made by the two missiles below is measured.
  const int required = b.board.Goals().mTargetList()[0].required;
  bubbles.FireMissiles({{0, 0}, {3, 2}}, 1, 1);
  EXPECT_EQ(bubbles.PendingCount(), 2);
  Step(b, 2.f);
  EXPECT_FALSE(bubbles.HasPending());
  EXPECT_EQ(b.board.GetCell({0, 0})->bubble, 1);
  // One more, not two: the goal grows only for the missile that added a bubble.
  EXPECT_EQ(b.board.Goals().mTargetList()[0].required, required + 1);
}

TEST(GrassGenerator, SendsMissilesToExistingFreeCellsAndEachRaisesTheGoal) {
  struct Case {
    std::vector<std::string> rows;
    int missiles;
  };
  // In a column of three with the generator in the middle, three missiles fly. At the top of a
  // column of two there is no cell above, which leaves two.
  const Case cases[] = {{{"r", "G", "r"}, 3}, {{"G", "r"}, 2}};
  for (const Case& c : cases) {
    ViewedBoard b;
    ASSERT_TRUE(b.Start(ViewLevel(c.rows, {{'G', EItemType::grass_generator}}, {{EItemType::grass, EColorType::none, 0, 0, 1}})));
    b.RunUntilSettled();
    b.DestroyForOverlays(IndexOf(b.board, EItemType::grass_generator));
    EXPECT_EQ(int(b.views.Devices().grass.size()), c.missiles);
    Step(b, 1.f);
    EXPECT_TRUE(b.views.Devices().grass.empty());
    // Each landing adds one to a goal that began at 1, so the cases end at 4 and 3.
    EXPECT_EQ(b.board.Goals().mTargetList()[0].required, 1 + c.missiles);
  }
}

TEST(BalloonLauncher, ShootsToItsSideAndStopsOnceTheGoalIsCovered) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"rrrr", "rLrr", "rrrr"}, {{'L', EItemType::balloonLauncher_left}}, {{EItemType::balloon, EColorType::none, 0, 0, 1}})));
  b.RunUntilSettled();
  const int launcher = IndexOf(b.board, EItemType::balloonLauncher_left);
  // The result tells whether the hit led to a shot. The balloon itself is in the air a little
  // later, hence the short step before counting.
  EXPECT_TRUE(b.views.OnDeviceHit(launcher));
  Step(b, 0.12f);
  BalloonLauncherWindow& balloons = b.views.Devices().balloons;
  EXPECT_EQ(balloons.PendingCount(), 1);
  EXPECT_EQ(b.Count("qox_sound_bubble_shot"), 1);
  EXPECT_FALSE(b.views.OnDeviceHit(launcher));  // one in flight covers a goal of one
  Step(b, 3.f);
  EXPECT_EQ(CountKind(b.board, EItemType::balloon), 1);
  // The balloon is no longer in flight but now stands on the board, and it covers the goal of one
  // just as well.
  EXPECT_FALSE(b.views.OnDeviceHit(launcher));
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

using test::ViewedBoard;
using test::ViewLevel;

TEST(DeviceOverlayScreens, AnswerTheBoardsWaitsAndResetWithTheLevel) {
  ViewedBoard b;
  // Built without naming a source, it answers for the overlays' own flights, so no window has to
  // be open.
  DeviceOverlayScreens screens(b.views.Devices());
  b.board.SetScreens(&screens);
  ASSERT_TRUE(b.Start(ViewLevel({"rrr", "rKr", "rrr"}, {{'K', EItemType::ball_basket}},
                                {{EItemType::ball, EColorType::none, 0, 0, 2}})));
  b.RunUntilSettled();
  b.board.RemoveElement(IndexOf(b.board, EItemType::ball_basket), true);
  EXPECT_TRUE(screens.BallLauncherPending());
  EXPECT_FALSE(screens.RocketBoxPending());
  // Drops the flights themselves along with the waits: the flyers are gone too, not merely left
  // out of the answer.
  screens.ResetPendingOverlays();
  EXPECT_FALSE(screens.BallLauncherPending());
  EXPECT_EQ(b.views.Devices().FlyersInAir(), 0u);
}

}  // namespace
}  // namespace pf
