/*
 * Follows single hits through the damage rules: which cover or element takes the hit, how often
 * one effect can strike, and what is scored and counted. Most tests call DamageCell on
 * BoardDamage, with or without a HitSource; hits that share a source are limited, while hits
 * without one land separately. HitCell and the device helpers place things instead of only
 * removing them. The last test goes through GamePlay's own methods and expects the same rules to
 * apply there.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace pf::damage::test {

TEST(DamageCell, ColumnComesFirst) {
  BoardFixture f(10, 10);
  // The two boxes stand on mirrored coordinates. If x and y were swapped, the hit on (3,7) would
  // land on (7,3), leave the first box standing and take the second from 2 layers to 1.
  f.Add(EItemType::box, EColorType::none, {3, 7});
  f.Add(EItemType::box, EColorType::none, {7, 3}, 1, 2);
  f.damage.DamageCell({3, 7}, 1);
  EXPECT_EQ(f.At({3, 7}), nullptr);
  ASSERT_NE(f.At({7, 3}), nullptr);
  EXPECT_EQ(f.At({7, 3})->layers, 2);
}

TEST(DamageCell, CoversTakeTheHitBeforeTheElement) {
  struct Case {
    const char* name;
    void (*cover)(CellData&);
    int hitsToReachCube;
  };
  const Case cases[] = {
      {"cage 2", [](CellData& c) { c.cageLevel = 2; }, 2},
      {"rope 1", [](CellData& c) { c.ropeLevel = 1; }, 1},
      {"chain net", [](CellData& c) { c.chainNet = 1; }, 1},
      {"grass", [](CellData& c) { c.grass = 1; }, 1},
      {"cage + grass", [](CellData& c) { c.cageLevel = 1; c.grass = 1; }, 2},
  };
  for (const Case& c : cases) {
    BoardFixture f(3, 3);
    f.Add(EItemType::cube, EColorType::red, {1, 1});
    c.cover(*f.Cell({1, 1}));
    // Each of these hits is used up by a cover, so the cube must still stand after every one. With
    // a cage and grass together, one hit takes one of them, which makes two hits; the third
    // reaches the cube.
    for (int i = 0; i < c.hitsToReachCube; ++i) {
      f.damage.DamageCell({1, 1}, 1);
      EXPECT_NE(f.At({1, 1}), nullptr) << c.name << " hit " << i;
    }
    EXPECT_FALSE(f.Cell({1, 1})->HasHitCover()) << c.name;
    f.damage.DamageCell({1, 1}, 1);
    EXPECT_EQ(f.At({1, 1}), nullptr) << c.name;
  }
}

TEST(DamageCell, OneHitPerCellPerEffectButTwoEffectsBothLand) {
  BoardFixture f(3, 3);
  f.Cell({1, 1})->cageLevel = 2;
  // Both hits carry this source, so the second does nothing and the cage goes from 2 to 1. A new
  // source for the next hit takes it to 0.
  const HitSource rocket = f.damage.NewSource(HitOrigin::booster);
  f.damage.DamageCell({1, 1}, 1, rocket);
  f.damage.DamageCell({1, 1}, 1, rocket);
  EXPECT_EQ(f.Cell({1, 1})->cageLevel, 1);
  f.damage.DamageCell({1, 1}, 1, f.damage.NewSource(HitOrigin::booster));
  EXPECT_EQ(f.Cell({1, 1})->cageLevel, 0);
}

TEST(DamageCell, BigElementTakesOneHitPerEffect) {
  BoardFixture f(9, 9);
  f.Add(EItemType::snowman, EColorType::none, {3, 3});
  f.Add(EItemType::bomb, EColorType::none, {4, 6});
  f.damage.FireBooster(f.At({4, 6})->index);  // its 5 x 5 covers all four cells
  // The element is looked up through (4,4), although it was placed at (3,3): its cells all lead to
  // the one element. If each cell in the blast took its own hit, more than one layer would be
  // gone.
  EXPECT_EQ(f.At({4, 4})->layers, 2);
}

TEST(DamageCell, ClosedCurtainAndMissingCellTakeNothing) {
  BoardFixture f(4, 4);
  f.Add(EItemType::box, EColorType::none, {0, 0});
  // The region spans x and y 0 to 1, with the box behind its closed curtain. That box is what the
  // region's goal asks for, but it can't be hit until the curtain opens.
  BoardRegion region{0, 0, 2, 2, {{EItemType::box, EColorType::none, 0, 0, 1}}};
  ASSERT_TRUE(f.board.AddRegion(region));
  f.damage.DamageCell({0, 0}, 1);
  // There is no such cell, so the call has to return without touching the board.
  f.damage.DamageCell({-1, 40}, 1);
  EXPECT_NE(f.At({0, 0}), nullptr);
}

// Kinds against hit sources: what is left, and whether the goal counted.
TEST(DamageCell, KindsAgainstHitSources) {
  struct Case {
    EItemType kind;
    EColorType colour;
    int layers;
    HitOrigin origin;
    EColorType groupColour;
    bool removed;
    int layersLeft;
    int counted;
  };
  // A neighbour hit carries the colour of the cleared group. A blue box gives way to a blue group
  // and not to a red one, while an uncoloured box takes a red group's hit. The metalBox and the
  // cube ignore neighbours and need the booster; the bear ignores the booster as well.
  const Case cases[] = {
      {EItemType::box, EColorType::none, 2, HitOrigin::neighbour, EColorType::red, false, 1, 0},
      {EItemType::box, EColorType::none, 1, HitOrigin::booster, EColorType::none, true, 0, 1},
      {EItemType::box, EColorType::blue, 1, HitOrigin::neighbour, EColorType::red, false, 1, 0},
      {EItemType::box, EColorType::blue, 1, HitOrigin::neighbour, EColorType::blue, true, 0, 1},
      {EItemType::metalBox, EColorType::none, 1, HitOrigin::neighbour, EColorType::red, false, 1, 0},
      {EItemType::metalBox, EColorType::none, 1, HitOrigin::booster, EColorType::none, true, 0, 1},
      {EItemType::cementWall, EColorType::none, 5, HitOrigin::booster, EColorType::none, false, 4, 0},
      {EItemType::cube, EColorType::red, 1, HitOrigin::neighbour, EColorType::red, false, 1, 0},
      {EItemType::cube, EColorType::red, 1, HitOrigin::booster, EColorType::none, true, 0, 1},
      {EItemType::balloon, EColorType::none, 1, HitOrigin::neighbour, EColorType::green, true, 0, 1},
      {EItemType::bear, EColorType::none, 0, HitOrigin::booster, EColorType::none, false, 0, 0},
      {EItemType::pencil_box, EColorType::none, 1, HitOrigin::neighbour, EColorType::red, false, 1, 1},
  };
  for (const Case& c : cases) {
    BoardFixture f(3, 3);
    // A pencil_box hands out a pencil and keeps its layer, so the goal has to ask for pencils. It
    // is the one row that counts without being removed.
    const EItemType goal = c.kind == EItemType::pencil_box ? EItemType::pencil : c.kind;
    f.AddTarget(goal, c.colour == EColorType::none ? EColorType::none : c.colour, 5);
    f.Add(c.kind, c.colour, {1, 1}, 1, c.layers);
    f.damage.DamageCell({1, 1}, 1, f.damage.NewSource(c.origin, c.groupColour));
    const ElementData* e = f.At({1, 1});
    EXPECT_EQ(e == nullptr, c.removed) << ItemTypeName(c.kind);
    // The layers can be read only while the element is on the cell; a removed one gives a null
    // pointer.
    if (e) {
      EXPECT_EQ(e->layers, c.layersLeft) << ItemTypeName(c.kind);
    }
    EXPECT_EQ(f.Targets()[0].collected, c.counted) << ItemTypeName(c.kind);
  }
}

// A hit of more than 1 (the dog's) takes a layer a point and stops once the element is gone:
// destroyed and counted once, never hit past it.
TEST(DamageCell, AStrongHitTakesALayerAPointUntilTheElementGoes) {
  struct Case {
    EItemType kind;
    int layers;
    int damage;
    int layersLeft;  // -1: removed
  };
  // A wall of 5 hit for 3 keeps 2. A box of 2 hit for 3 is gone after two points, and the third is
  // dropped and does not count again.
  const Case cases[] = {
      {EItemType::cementWall, 5, 3, 2},
      {EItemType::cementWall, 3, 3, -1},
      {EItemType::box, 2, 3, -1},
      {EItemType::cube, 1, 3, -1},
  };
  for (const Case& c : cases) {
    BoardFixture f(3, 3);
    // The cube is placed in red and its goal asks for red; the other kinds have no colour on
    // either side.
    f.AddTarget(c.kind, c.kind == EItemType::cube ? EColorType::red : EColorType::none, 5);
    f.Add(c.kind, c.kind == EItemType::cube ? EColorType::red : EColorType::none, {1, 1}, 1, c.layers);
    f.damage.DamageCell({1, 1}, c.damage, f.damage.NewSource(HitOrigin::booster));
    const ElementData* e = f.At({1, 1});
    const bool removed = c.layersLeft < 0;
    ASSERT_EQ(e == nullptr, removed) << ItemTypeName(c.kind) << " " << c.layers;
    if (e) {
      EXPECT_EQ(e->layers, c.layersLeft) << ItemTypeName(c.kind);
    }
    EXPECT_EQ(f.Targets()[0].collected, removed ? 1 : 0) << ItemTypeName(c.kind) << " " << c.layers;
    EXPECT_EQ(f.events.destroyed.size(), removed ? 1u : 0u) << ItemTypeName(c.kind) << " " << c.layers;
  }
}

TEST(HitCell, BusyElementRefusesBeforeTheChainsGo) {
  BoardFixture f(3, 3);
  f.Add(EItemType::cube, EColorType::red, {1, 1});
  f.Cell({1, 1})->ropeLevel = 2;
  f.At({1, 1})->busy = true;
  // The refusal has to come before any change: the result is -1 and both rope levels are still
  // there.
  EXPECT_EQ(f.damage.HitCell({1, 1}, EItemType::rocket, EColorType::none, true, false), -1);
  EXPECT_EQ(f.Cell({1, 1})->ropeLevel, 2);
  f.At({1, 1})->busy = false;
  const int id = f.damage.HitCell({1, 1}, EItemType::rocket, EColorType::none, true, false);
  // Stops here on a refusal, because the id is used to look up the element on the next line.
  ASSERT_GE(id, 0);
  EXPECT_EQ(f.ById(id)->kind, EItemType::rocket);
  EXPECT_EQ(f.Cell({1, 1})->ropeLevel, 0);
  // Both rope levels go in one call, yet kChainsScore is added once, with 10 more on top.
  EXPECT_EQ(f.status.score, BoardDamage::kChainsScore + 10);
  EXPECT_EQ(f.damage.HitCell({5, 5}, EItemType::rocket, EColorType::none, true, false), -1);
}

TEST(DeviceHelpers, LauncherCannonGrassBreadRope) {
  BoardFixture f(4, 4);
  f.AddTarget(EItemType::ball, EColorType::none, 3);
  f.AddTarget(EItemType::bubble, EColorType::none, 1);
  f.AddTarget(EItemType::grass, EColorType::none, 1);
  f.Add(EItemType::cube, EColorType::red, {0, 0});
  f.Add(EItemType::box, EColorType::none, {1, 0});
  // A plain cube is replaced by the ball. The box is not, so the goal drops from 3 to 2 and the
  // level does not wait for a ball that was not placed.
  f.damage.HitCellByLauncher({0, 0}, EItemType::ball);
  EXPECT_EQ(f.At({0, 0})->kind, EItemType::ball);
  f.damage.HitCellByLauncher({1, 0}, EItemType::ball);  // occupied: the goal shrinks instead
  EXPECT_EQ(f.Targets()[0].required, 2);
  // Placing a bubble or grass with true raises its goal by one, from 1 to 2. The second shot finds
  // a bubble there and must not raise it again.
  f.damage.HitCellByCannon({2, 2}, true);
  f.damage.HitCellByCannon({2, 2}, true);  // already bubbled: nothing
  EXPECT_EQ(f.Targets()[1].required, 2);
  f.damage.PlaceGrass({3, 3}, true);
  EXPECT_EQ(f.Targets()[2].required, 2);
  // A box still stands at (1,0); unlike the launcher, this puts the bread in its place.
  f.damage.PlaceBread({1, 0});
  EXPECT_EQ(f.At({1, 0})->kind, EItemType::bread);
  f.damage.AddThiefRope({2, 1});
  // Outside the 4 x 4 board, so this call must do nothing.
  f.damage.AddThiefRope({9, 9});
  EXPECT_EQ(f.Cell({2, 1})->ropeLevel, 2);
}

TEST(DamageCell, TortoiseCreditOnlyForOpenGoals) {
  BoardFixture f(3, 3);
  // Five charges are more than the three hits could use, so the goals and not the supply decide
  // the result of 1.
  f.events.tortoiseCharges = 5;
  f.AddTarget(EItemType::cage, EColorType::none, 1);
  f.Cell({0, 0})->cageLevel = 1;
  f.Cell({1, 0})->cageLevel = 1;
  f.Add(EItemType::box, EColorType::none, {2, 2});
  f.damage.DamageCell({0, 0}, 1, true);  // finishes a cage goal: credit
  f.damage.DamageCell({1, 0}, 1, true);  // that goal is done now
  f.damage.DamageCell({2, 2}, 1, true);  // no box goal
  EXPECT_EQ(f.events.tortoiseUsed, 1);
}

}  // namespace pf::damage::test

namespace pf::damage::test {

// The board's own entry points hit, destroy and count by the rules.
TEST(LiveBoard, HitsRemovalsAndCountsGoThroughTheRules) {
  // The three goals are read by index: 0 for the cage, 1 for the box, 2 for the bubble. The cage
  // hit and the box's removal, bubble included, bring the score to 20.
  BoardFixture f(3, 3);
  f.AddTarget(EItemType::cage, EColorType::none, 1);
  f.AddTarget(EItemType::box, EColorType::none, 1);
  f.AddTarget(EItemType::bubble, EColorType::none, 1);
  f.Add(EItemType::cube, EColorType::red, {0, 0});
  f.Cell({0, 0})->cageLevel = 1;
  f.board.DamageCell({0, 0}, 1);
  EXPECT_NE(f.At({0, 0}), nullptr) << "the cage takes the hit";
  EXPECT_EQ(f.Targets()[0].collected, 1);
  const int box = f.Add(EItemType::box, EColorType::none, {1, 1});
  f.Cell({1, 1})->bubble = 1;
  // The box goes without a hit, and it still has to count for its goal.
  f.board.RemoveElement(box, true);
  EXPECT_EQ(f.Targets()[1].collected, 1);
  EXPECT_EQ(f.Targets()[2].collected, 1) << "the bubble under it breaks with it";
  EXPECT_EQ(f.status.score, 20);

  FlyingView view;
  // Set after the checks above, as from here on a counted piece stays in flight. The grass goal
  // added next is the fourth, at index 3, the last slot of the panel.
  f.board.SetView(&view);
  f.AddTarget(EItemType::grass, EColorType::none, 2);
  f.board.CountTargetHit(EItemType::grass, EColorType::none, {2, 2});
  EXPECT_EQ(f.Targets()[3].collected, 1);
  EXPECT_EQ(f.Targets()[3].arrived, 0) << "with views the piece flies to the panel first";
  EXPECT_EQ(f.board.Goals().Slot(3).size(), 1u);
}

}  // namespace pf::damage::test
