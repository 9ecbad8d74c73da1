#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace pf::damage::test {

TEST(Counting, CollectedAtOnceArrivedWithTheFlight) {
  BoardFixture f(5, 1);
  f.board.AddTarget(EItemType::cube, EColorType::red, 2);
  f.board.AddTarget(EItemType::cube, EColorType::red, 2);
  f.Paint({"rrrbr"});
  f.damage.ClearGroup({{0, 0}, {1, 0}, {2, 0}});
  // Matching by collected: the third cube goes to the second goal although none has landed.
  EXPECT_EQ(f.board.Targets()[0].collected, 2);
  EXPECT_EQ(f.board.Targets()[1].collected, 1);
  EXPECT_EQ(f.board.Targets()[0].arrived, 0);
  EXPECT_EQ(f.damage.Counter().Slot(0).size(), 2u);
  EXPECT_EQ(f.damage.Counter().Slot(1).size(), 1u);
  f.damage.Counter().LandAllFlights();
  EXPECT_EQ(f.board.Targets()[0].arrived, 2);
  EXPECT_FALSE(f.damage.Counter().HasPending());
}

TEST(Counting, FifthTargetIsRefusedAndZeroRequirementNeverDivides) {
  Board board(2, 2, Rules());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(board.AddTarget(EItemType::cube, EColorType::red, 0));
  EXPECT_FALSE(board.AddTarget(EItemType::box, EColorType::none, 1));
  RecordingEvents events;
  TargetCounter counter(board, events);
  EXPECT_EQ(counter.TargetFraction(0), 0.0f);
}

TEST(Counting, ColourRules) {
  struct Case {
    EItemType kind;
    EColorType target, element;
    bool match;
  };
  const Case cases[] = {{EItemType::cube, EColorType::red, EColorType::red, true},
                        {EItemType::cube, EColorType::red, EColorType::blue, false},
                        {EItemType::balloon, EColorType::none, EColorType::none, true},
                        {EItemType::balloon, EColorType::none, EColorType::red, false},
                        {EItemType::balloon, EColorType::yellow, EColorType::red, true},
                        {EItemType::box, EColorType::autoMax, EColorType::none, false}};
  for (const Case& c : cases) EXPECT_EQ(TargetCounter::ColourMatches(c.kind, c.target, c.element), c.match);
}

TEST(Counting, RegionOpensWhenItsGoalsAreMetAndCountsAlongsideTheLevel) {
  BoardFixture f(6, 3);
  f.board.AddTarget(EItemType::box, EColorType::none, 5);
  ASSERT_TRUE(f.board.AddRegion({3, 0, 3, 3, {{EItemType::box, EColorType::none, 0, 0, 2}}}));
  f.board.AddElement(EItemType::box, EColorType::none, {0, 0});
  f.board.AddElement(EItemType::box, EColorType::none, {1, 0});
  f.board.AddElement(EItemType::box, EColorType::none, {4, 1});
  f.damage.DamageCell({0, 0}, 1);
  EXPECT_EQ(f.board.CellAt({4, 1})->curtainLock, 1);
  f.damage.DamageCell({1, 0}, 1);
  EXPECT_EQ(f.board.Targets()[0].collected, 2);
  EXPECT_TRUE(f.board.Regions()[0].open);
  EXPECT_EQ(f.board.CellAt({4, 1})->curtainLock, 0);
  f.damage.Counter().LandAllFlights();
  EXPECT_EQ(f.board.Regions()[0].targets[0].arrived, 2);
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
    f.board.AddTarget(c.kind, EColorType::none, 20);
    f.board.AddElement(c.kind, EColorType::none, {1, 1});
    for (int i = 0; i < c.hits; ++i) f.damage.DamageCell({1, 1}, 1);
    EXPECT_EQ(f.board.Targets()[0].collected, c.counted) << ItemTypeName(c.kind);
    EXPECT_EQ(f.board.ElementAt({1, 1}) == nullptr, c.gone) << ItemTypeName(c.kind);
  }
}

TEST(Counting, NeighbourClearTakesTheColouredPartOfItsColour) {
  BoardFixture f(4, 4);
  f.board.AddTarget(EItemType::huoJian, EColorType::none, 4);
  const int id = f.board.AddElement(EItemType::huoJian, EColorType::none, {1, 1});
  f.board.AddElement(EItemType::cube, EColorType::blue, {0, 1});
  f.board.AddElement(EItemType::cube, EColorType::blue, {0, 2});
  f.damage.ClearGroup({{0, 1}, {0, 2}});  // touches both left cells: one hit for the element
  const auto& colours = f.board.ElementByIndex(id)->colours;
  EXPECT_EQ(colours, (std::vector<EColorType>{EColorType::yellow, EColorType::red, EColorType::green}));
  EXPECT_EQ(f.board.Targets()[0].collected, 1);
}

TEST(Counting, GoldLowersAndTimeLimitedTrails) {
  BoardFixture f(3, 1);
  f.board.AddTarget(EItemType::gold_element, EColorType::none, 0);
  f.board.AddElement(EItemType::gold_element, EColorType::none, {0, 0});
  f.damage.DamageCell({0, 0}, 1);
  EXPECT_EQ(f.board.Targets()[0].collected, -1);
  EXPECT_EQ(f.board.Targets()[0].arrived, -1);

  BoardFixture t(3, 1);
  t.board.timeLimited = true;
  t.board.AddTarget(EItemType::box, EColorType::none, 1);
  t.board.AddElement(EItemType::box, EColorType::none, {0, 0});
  t.damage.DamageCell({0, 0}, 1);
  EXPECT_EQ(t.board.Targets()[0].collected, 1);
  EXPECT_FALSE(t.damage.Counter().HasPending());
}

TEST(Devices, DestroyedDevicesGiveOut) {
  BoardFixture f(6, 6);
  f.FillCubes();
  f.board.AddTarget(EItemType::bubble, EColorType::none, 40);
  f.board.RemoveElement(f.board.ElementAt({2, 2})->index);
  f.board.RemoveElement(f.board.ElementAt({3, 2})->index);
  f.board.RemoveElement(f.board.ElementAt({2, 3})->index);
  f.board.RemoveElement(f.board.ElementAt({3, 3})->index);
  f.board.AddElement(EItemType::bubbleBox_2_2, EColorType::none, {2, 2}, 2, 1);
  f.damage.DamageCell({2, 2}, 1);
  int bubbles = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) bubbles += f.board.CellAt({x, y})->bubble;
  }
  EXPECT_EQ(bubbles, 16);  // the whole 4 x 4 block, the box's own cells now empty

  BoardFixture g(3, 3);
  g.board.AddElement(EItemType::grass_generator, EColorType::none, {1, 1});
  g.damage.DamageCell({1, 1}, 1);
  EXPECT_EQ(g.board.CellAt({1, 0})->grass + g.board.CellAt({1, 1})->grass + g.board.CellAt({1, 2})->grass, 3);
  EXPECT_EQ(g.board.CellAt({0, 1})->grass, 0);
}

TEST(Devices, OvenBakesEverySecondHitAndBreadMachineQueuesWhenReady) {
  BoardFixture f(3, 3);
  f.FillCubes();
  f.board.AddTarget(EItemType::cake, EColorType::none, 3);
  f.board.RemoveElement(f.board.ElementAt({1, 1})->index);
  f.board.AddElement(EItemType::oven, EColorType::none, {1, 1});
  for (int i = 0; i < 4; ++i) f.damage.DamageCell({1, 1}, 1);
  EXPECT_EQ(f.board.Targets()[0].collected, 2);

  BoardFixture b(3, 3);
  b.FillCubes();
  b.board.RemoveElement(b.board.ElementAt({1, 1})->index);
  b.board.AddElement(EItemType::breadMachine, EColorType::none, {1, 1});
  b.damage.DamageCell({1, 1}, 1);
  b.damage.DamageCell({1, 1}, 1);  // same frame: cooling down
  EXPECT_EQ(b.Count(EItemType::bread), 0);
  b.board.frame = 1;
  b.damage.DamageCell({1, 1}, 1);
  EXPECT_EQ(b.Count(EItemType::bread), 1);
}

}  // namespace pf::damage::test
