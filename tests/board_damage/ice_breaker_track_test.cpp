/*
 * Checks a device whose track takes up board cells: the track cells resolve to the device, and
 * each hit that takes a layer opens one of them. The first test attaches no view, so a freed cell
 * refills on the next Advance. The second attaches one that keeps freed cells held, and the test
 * itself ends the hold where the view would.
 */
#include "board_fixture.hpp"

namespace pf::damage::test {
namespace {

// A left-facing breaker at (0,2) with its track over (1,2) and (2,2), cubes everywhere else.
struct TrackFixture : BoardFixture {
  int machine = -1;
  explicit TrackFixture(int track = 2) : BoardFixture(4, 5) {
    FillCubes();
    // The device's own cell and its track must be emptied first, because Add returns -1 for a
    // taken cell.
    for (int k = 0; k <= track; ++k) Remove({k, 2});
    // Layers start equal to the track length: 2, then 1 after the first hit, and the second hit
    // finishes the device.
    machine = Add(EItemType::ice_breaker_left, EColorType::none, {0, 2}, 1, track);
    AddTarget(EItemType::ice_breaker_up, EColorType::none, 1);
    AddTarget(EItemType::cube, EColorType::purple, 1);  // keeps the level running
  }
};

TEST(IceBreakerTrack, TrackCellsAreTheDevicesAndOpenFromTheFarthestOneHitAtATime) {
  TrackFixture f;
  ASSERT_GE(f.machine, 0);
  EXPECT_EQ(f.At({1, 2}), f.ById(f.machine));
  EXPECT_EQ(f.At({2, 2}), f.ById(f.machine));
  EXPECT_EQ(f.Add(EItemType::cube, EColorType::red, {2, 2}), -1) << "a track cell is taken";

  f.damage.DamageCell({1, 2}, 1);  // a hit on the track is a hit on the device
  EXPECT_EQ(f.ById(f.machine)->layers, 1);
  EXPECT_EQ(f.At({1, 2}), f.ById(f.machine));
  f.board.Advance();
  ASSERT_NE(f.At({2, 2}), nullptr);
  EXPECT_EQ(f.At({2, 2})->kind, EItemType::cube) << "the freed cell refills";

  f.damage.DamageCell({0, 2}, 1);
  EXPECT_EQ(f.Count(EItemType::ice_breaker_left), 0);
  EXPECT_EQ(f.Targets()[0].collected, 1) << "counts as the up kind whatever its facing";
  f.board.Advance();
  EXPECT_TRUE(f.EmptyCells().empty());
  EXPECT_TRUE(f.board.IsBoardStable());
}

TEST(IceBreakerTrack, WithAnimatingViewsFreedCellsWaitForTheViewAndTheMachineStaysForItsLastStep) {
  TrackFixture f;
  FlyingView view;
  f.board.SetView(&view);
  f.damage.DamageCell({2, 2}, 1);
  f.board.Settle();
  EXPECT_EQ(f.At({2, 2}), nullptr) << "held until the ice has slid out";
  EXPECT_FALSE(f.board.IsBoardStable());
  // Passing true ends the hold, so the next Settle can fill the cell.
  f.board.HoldCells({{2, 2}}, true);
  f.board.Settle();
  EXPECT_NE(f.At({2, 2}), nullptr);

  f.damage.DamageCell({1, 2}, 1);
  ElementData* e = f.ById(f.machine);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->layers, 0);
  EXPECT_EQ(f.Targets()[0].collected, 0) << "the view counts it after the last step";
  f.damage.DamageCell({0, 2}, 1);
  EXPECT_EQ(e->layers, 0) << "no ice left, nothing more to take";
  EXPECT_TRUE(e->alive);

  // Taken off before its view let the cells go: they open anyway.
  f.board.RemoveElement(f.machine, false);
  for (GridPos p : {GridPos{0, 2}, GridPos{1, 2}}) EXPECT_EQ(f.Cell(p)->holdCount, 0);
  // The view is declared after the fixture and destroyed before it, so the board must drop its
  // pointer first.
  f.board.SetView(nullptr);
}

}  // namespace
}  // namespace pf::damage::test
