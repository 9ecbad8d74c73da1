#include <gtest/gtest.h>

#include "board/effects/continue_prop_placer.hpp"
#include "board/effects/end_level_bonus.hpp"
#include "board/effects/turn_obstacles.hpp"
#include "board_fixture.hpp"

namespace pf::damage::test {

TEST(TurnObstacles, TurnCountDownToggle) {
  BoardFixture f(5, 1);
  const int compass = f.board.AddElement(EItemType::compass, EColorType::none, {0, 0});
  f.board.ElementByIndex(compass)->dir = EDir::left;
  const int bomb = f.board.AddElement(EItemType::timeBomb, EColorType::red, {1, 0});
  f.board.ElementByIndex(bomb)->countdown = 2;
  const int penguin = f.board.AddElement(EItemType::penguin, EColorType::none, {2, 0});
  const int clock = f.board.AddElement(EItemType::clock, EColorType::none, {3, 0});
  TurnObstacles turn(f.damage);
  turn.Step();
  EXPECT_EQ(f.board.ElementByIndex(compass)->dir, EDir::up);
  EXPECT_EQ(f.board.ElementByIndex(penguin)->openStatus, EOpenStatus::close);
  EXPECT_EQ(f.board.ElementByIndex(clock)->layers, 1);
  EXPECT_FALSE(f.board.lostByTimeBomb);
  // A closed penguin shrugs off hits, an open clock breaks at once.
  f.damage.DamageCell({2, 0}, 1);
  f.damage.DamageCell({3, 0}, 1);
  EXPECT_NE(f.board.ElementAt({2, 0}), nullptr);
  EXPECT_EQ(f.board.ElementAt({3, 0}), nullptr);
  turn.Step();
  EXPECT_TRUE(f.board.lostByTimeBomb);
}

TEST(TurnObstacles, VirusSpreadsOnlyAfterAQuietMove) {
  BoardFixture f(3, 3);
  f.FillCubes();
  f.board.RemoveElement(f.board.ElementAt({1, 1})->index);
  f.board.AddElement(EItemType::virus, EColorType::none, {1, 1});
  f.board.RemoveElement(f.board.ElementAt({0, 0})->index);
  f.board.AddElement(EItemType::virus, EColorType::none, {0, 0});
  TurnObstacles turn(f.damage);
  f.damage.DamageCell({0, 0}, 1);  // one virus hit this move: none spreads
  turn.Step();
  EXPECT_EQ(f.Count(EItemType::virus), 1);
  turn.Step();
  EXPECT_EQ(f.Count(EItemType::virus), 2);
}

TEST(TurnObstacles, HopperSwapsWithANeighbourCube) {
  BoardFixture f(3, 1);
  f.Paint({"r.b"});
  const int pig = f.board.AddElement(EItemType::movingPig, EColorType::none, {1, 0});
  TurnObstacles(f.damage).Step();
  const Element* moved = f.board.ElementByIndex(pig);
  EXPECT_NE(moved->gridX, 1);
  EXPECT_EQ(f.board.ElementAt({1, 0})->kind, EItemType::cube);
}

TEST(EndLevelBonus, SortByGravityIsStableAndFarthestFirst) {
  auto make = [](int x, int y, int id) {
    Element e;
    e.gridX = x;
    e.gridY = y;
    e.index = id;
    return e;
  };
  std::vector<Element> list{make(0, 3, 0), make(2, 1, 1), make(1, 1, 2), make(3, 0, 3)};
  EndLevelBonus::SortByGravity(list, EDir::down);
  EXPECT_EQ((std::vector<int>{list[0].index, list[1].index, list[2].index, list[3].index}),
            (std::vector<int>{3, 1, 2, 0}));
  EndLevelBonus::SortByGravity(list, EDir::left);
  EXPECT_EQ(list[0].index, 0);
  EndLevelBonus::SortByGravity(list, EDir::up);
  EXPECT_EQ(list[0].index, 0);
  EndLevelBonus::SortByGravity(list, EDir::right);
  EXPECT_EQ(list[0].index, 3);
}

TEST(EndLevelBonus, MissilesOnePerCubeThenEveryBoosterFires) {
  BoardFixture f(4, 1);
  f.Paint({"r..b"});
  f.board.movesAllowed = 10;
  f.board.movesUsed = 7;
  EndLevelBonus bonus(f.damage);
  EXPECT_EQ(bonus.PickMissileTargets().size(), 2u);  // 3 moves, 2 cubes
  bonus.Run();
  EXPECT_EQ(f.board.movesAllowed, 8);
  EXPECT_EQ(f.Count(EItemType::rocket), 0);
  EXPECT_EQ(f.damage.BoostersFired(), 2);
  EXPECT_EQ(f.board.effectCount, 0);
}

TEST(EndLevelBonus, SkipPaysBoostersMovesAndMissiles) {
  BoardFixture f(3, 1);
  f.board.AddElement(EItemType::rocket, EColorType::none, {0, 0});
  f.board.AddElement(EItemType::colorBall, EColorType::red, {1, 0});
  f.board.movesAllowed = 12;
  f.board.movesUsed = 9;
  EndLevelBonus(f.damage).Skip(2);
  EXPECT_EQ(f.board.score, 100 + 200 + 100 * 3 + 100 * 2);
  EXPECT_EQ(f.board.movesAllowed, 9);
}

TEST(ContinuePropPlacer, PlacesApartThenOneEveryHalfSecond) {
  BoardFixture f(6, 6);
  f.FillCubes();
  ContinuePropPlacer placer(f.damage);
  placer.PlaceBoosters(1, 1, 1);
  ASSERT_EQ(placer.Picks().size(), 3u);
  EXPECT_EQ(f.board.inputLock, 1);
  EXPECT_TRUE(placer.Update(0.9f));  // the first waits a second
  EXPECT_EQ(f.Count(EItemType::rocket), 0);
  EXPECT_TRUE(placer.Update(0.2f));
  EXPECT_EQ(f.Count(EItemType::rocket), 1);
  EXPECT_TRUE(placer.Update(0.5f));
  EXPECT_EQ(f.Count(EItemType::bomb), 1);
  EXPECT_FALSE(placer.Update(0.5f));
  EXPECT_EQ(f.Count(EItemType::colorBall), 1);
  EXPECT_EQ(f.board.inputLock, 0);
}

}  // namespace pf::damage::test
