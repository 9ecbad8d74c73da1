/*
 * Checks how destroyed elements and covers are counted towards the level's goals and a region's
 * goals, and what devices give out when hit. A goal keeps two numbers: collected rises at the
 * moment of the hit, arrived when the flying piece lands. Without a view the two move together; a
 * FlyingView keeps them apart until LandAllFlights is called. The tests add their goals before the
 * hits, then read them back by index in the order they were added.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace pf::damage::test {

TEST(Counting, CollectedAtOnceArrivedWithTheFlight) {
  BoardFixture f(5, 1);
  FlyingView view;
  f.board.SetView(&view);
  f.AddTarget(EItemType::cube, EColorType::red, 2);
  f.AddTarget(EItemType::cube, EColorType::red, 2);
  f.Paint({"rrrbr"});
  // With three red cubes and two goals of 2, the first goal fills up and the third cube moves on
  // to the second. If arrived decided the match, all three would go to the first, as it still
  // reads 0.
  f.damage.ClearGroup({{0, 0}, {1, 0}, {2, 0}});
  // Matching by collected: the third cube goes to the second goal although none has landed.
  EXPECT_EQ(f.Targets()[0].collected, 2);
  EXPECT_EQ(f.Targets()[1].collected, 1);
  EXPECT_EQ(f.Targets()[0].arrived, 0);
  EXPECT_EQ(f.board.Goals().Slot(0).size(), 2u);
  EXPECT_EQ(f.board.Goals().Slot(1).size(), 1u);
  f.board.Goals().LandAllFlights();
  EXPECT_EQ(f.Targets()[0].arrived, 2);
  EXPECT_FALSE(f.board.Goals().HasPending());
}

// Four goals with nothing required fill the panel, so the box goal sits at index 4 and stays at 0
// even though its box is hit. A region with five goals is refused outright by AddRegion.
TEST(Counting, FifthGoalIsNeverCountedAndZeroRequirementNeverDivides) {
  BoardFixture f(2, 2);
  for (int i = 0; i < 4; ++i) f.AddTarget(EItemType::cube, EColorType::blue, 0);
  f.AddTarget(EItemType::box, EColorType::none, 1);
  f.Add(EItemType::box, EColorType::none, {0, 0});
  f.damage.DamageCell({0, 0}, 1);
  EXPECT_EQ(f.Targets()[4].collected, 0) << "the goal panel has four slots";
  EXPECT_EQ(f.board.Goals().TargetFraction(0), 0.0f);
  EXPECT_FALSE(f.board.AddRegion({0, 0, 1, 1, std::vector<TargetData>(5, {EItemType::cube, EColorType::red, 0, 0, 1})}));
}

TEST(Counting, ColourRules) {
  struct Case {
    EItemType kind;
    EColorType target, element;
    bool match;
  };
  // A cube goal without a colour takes a cube of any colour, but a balloon goal without one takes
  // uncoloured balloons and not a red one. A balloon goal that has a colour takes a balloon of a
  // different colour too: yellow accepts red.
  const Case cases[] = {{EItemType::cube, EColorType::red, EColorType::red, true},
                        {EItemType::cube, EColorType::red, EColorType::blue, false},
                        {EItemType::cube, EColorType::none, EColorType::blue, true},
                        {EItemType::balloon, EColorType::none, EColorType::none, true},
                        {EItemType::balloon, EColorType::none, EColorType::red, false},
                        {EItemType::balloon, EColorType::yellow, EColorType::red, true},
                        {EItemType::box, EColorType::autoMax, EColorType::none, false}};
  for (const Case& c : cases) EXPECT_EQ(LevelGoals::TargetMatches({c.kind, c.target, 0, 0, 1}, c.kind, c.element), c.match);
}

TEST(Counting, RegionOpensWhenItsGoalsAreMetAndCountsAlongsideTheLevel) {
  BoardFixture f(6, 3);
  f.AddTarget(EItemType::box, EColorType::none, 5);
  // The region covers x 3 to 5 and y 0 to 2. The two boxes that get hit stand outside it and still
  // count for it, while the one at (4,1) shows whether the curtain is down.
  ASSERT_TRUE(f.board.AddRegion({3, 0, 3, 3, {{EItemType::box, EColorType::none, 0, 0, 2}}}));
  f.Add(EItemType::box, EColorType::none, {0, 0});
  f.Add(EItemType::box, EColorType::none, {1, 0});
  f.Add(EItemType::box, EColorType::none, {4, 1});
  f.damage.DamageCell({0, 0}, 1);
  EXPECT_EQ(f.Cell({4, 1})->curtainLock, 1);
  EXPECT_TRUE(f.events.openedRegions.empty());
  f.damage.DamageCell({1, 0}, 1);
  // The same two boxes count in full for the level goal as well; the region does not take them
  // away from it.
  EXPECT_EQ(f.Targets()[0].collected, 2);
  EXPECT_TRUE(f.board.Goals().Regions()[0].open);
  EXPECT_EQ(f.events.openedRegions, std::vector<int>{0}) << "opened once, when its goals are met";
  EXPECT_EQ(f.Cell({4, 1})->curtainLock, 0);
  f.board.Goals().LandAllFlights();
  EXPECT_EQ(f.board.Goals().Regions()[0].targets[0].arrived, 2);
}

TEST(Counting, MultiPartElementsCountEachPart) {
  struct Case {
    EItemType kind;
    int hits;
    int counted;
    bool gone;
  };
  // huoJian: four colour parts; gold_box: a cover then six parts; can_group: nine parts.
  const Case cases[] = {{EItemType::huoJian, 3, 3, false}, {EItemType::huoJian, 4, 4, true},
                        {EItemType::gold_box, 1, 0, false}, {EItemType::gold_box, 7, 6, true},
                        {EItemType::can_group, 9, 9, true}};
  for (const Case& c : cases) {
    BoardFixture f(4, 4);
    // A requirement of 20 is above the largest count of 9, so a full goal cannot cut the counting
    // short.
    f.AddTarget(c.kind, EColorType::none, 20);
    f.Add(c.kind, EColorType::none, {1, 1});
    // No hit source is passed, so repeated hits on one cell land one by one. The gold_box takes 1
    // + 6 = 7 hits, of which the first counts nothing.
    for (int i = 0; i < c.hits; ++i) f.damage.DamageCell({1, 1}, 1);
    EXPECT_EQ(f.Targets()[0].collected, c.counted) << ItemTypeName(c.kind);
    EXPECT_EQ(f.At({1, 1}) == nullptr, c.gone) << ItemTypeName(c.kind);
  }
}

TEST(Counting, NeighbourClearTakesTheColouredPartOfItsColour) {
  BoardFixture f(4, 4);
  f.AddTarget(EItemType::huoJian, EColorType::none, 4);
  const int id = f.Add(EItemType::huoJian, EColorType::none, {1, 1});
  f.Add(EItemType::cube, EColorType::blue, {0, 1});
  f.Add(EItemType::cube, EColorType::blue, {0, 2});
  f.damage.ClearGroup({{0, 1}, {0, 2}});  // touches both left cells: one hit for the element
  const auto& colours = f.ById(id)->colours;
  // Blue is the colour of the cleared pair, so the blue part goes and the other three keep their
  // order.
  EXPECT_EQ(colours, (std::vector<EColorType>{EColorType::yellow, EColorType::red, EColorType::green}));
  EXPECT_EQ(f.Targets()[0].collected, 1);
}

TEST(Counting, GoldLowersAndTimeLimitedTrails) {
  BoardFixture f(3, 1);
  f.AddTarget(EItemType::gold_element, EColorType::none, 0);
  f.Add(EItemType::gold_element, EColorType::none, {0, 0});
  f.damage.DamageCell({0, 0}, 1);
  // Destroying gold_element takes one off its goal, so from 0 both numbers reach -1; they must be
  // able to go below zero.
  EXPECT_EQ(f.Targets()[0].collected, -1);
  EXPECT_EQ(f.Targets()[0].arrived, -1);

  BoardFixture t(3, 1, 7, LevelKind::time_limited_level);
  t.AddTarget(EItemType::box, EColorType::none, 1);
  t.Add(EItemType::box, EColorType::none, {0, 0});
  t.damage.DamageCell({0, 0}, 1);
  // On a time-limited level the piece leaves a trail to goal slot 0 and no flight is pending, even
  // before anything is landed. The normal board above leaves no trail.
  EXPECT_EQ(t.Targets()[0].collected, 1);
  EXPECT_FALSE(t.board.Goals().HasPending());
  EXPECT_EQ(t.events.trails, std::vector<int>{0});
  EXPECT_TRUE(f.events.trails.empty());
}

TEST(Devices, DestroyedDevicesGiveOut) {
  BoardFixture f(6, 6);
  f.FillCubes();
  f.AddTarget(EItemType::bubble, EColorType::none, 40);
  // The box takes up 2 x 2 cells, so four cubes have to make room before it is placed.
  f.Remove({2, 2});
  f.Remove({3, 2});
  f.Remove({2, 3});
  f.Remove({3, 3});
  f.Add(EItemType::bubbleBox_2_2, EColorType::none, {2, 2}, 2, 1);
  f.damage.DamageCell({2, 2}, 1);
  int bubbles = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) bubbles += f.Cell({x, y})->bubble;
  }
  // The block runs from 1 to 4 on both axes, one cell beyond the box on each side.
  EXPECT_EQ(bubbles, 16);  // the whole 4 x 4 block, the box's own cells now empty

  BoardFixture g(3, 3);
  g.Add(EItemType::grass_generator, EColorType::none, {1, 1});
  g.damage.DamageCell({1, 1}, 1);
  // The generator covers its own column, x 1, and leaves the cell to its left bare.
  EXPECT_EQ(g.Cell({1, 0})->grass + g.Cell({1, 1})->grass + g.Cell({1, 2})->grass, 3);
  EXPECT_EQ(g.Cell({0, 1})->grass, 0);
}

TEST(Devices, OvenBakesEverySecondHitAndBreadMachineQueuesWhenReady) {
  BoardFixture f(3, 3);
  f.FillCubes();
  f.AddTarget(EItemType::cake, EColorType::none, 3);
  f.Remove({1, 1});
  f.Add(EItemType::oven, EColorType::none, {1, 1});
  // Four hits in one frame all land here and give two cakes, whereas the bread machine below
  // ignores a second hit in the same frame.
  for (int i = 0; i < 4; ++i) f.damage.DamageCell({1, 1}, 1);
  EXPECT_EQ(f.Targets()[0].collected, 2);

  BoardFixture b(3, 3);
  b.FillCubes();
  b.Remove({1, 1});
  b.Add(EItemType::breadMachine, EColorType::none, {1, 1});
  b.damage.DamageCell({1, 1}, 1);
  b.damage.DamageCell({1, 1}, 1);  // same frame: cooling down
  EXPECT_EQ(b.Count(EItemType::bread), 0);
  // Ends the cooldown. The first hit made the machine ready, so the next one that lands brings out
  // the bread.
  b.damage.NextFrame();
  b.damage.DamageCell({1, 1}, 1);
  EXPECT_EQ(b.Count(EItemType::bread), 1);
}

}  // namespace pf::damage::test
