/*
 * Exercises what happens between and after moves on small boards: obstacles that act once a turn,
 * the bonus after a win, boosters placed over time, and the loss by a time bomb. The obstacle
 * tests call TurnObstacles::Step directly, so one Step stands for one turn, and a hit must be
 * dealt before the Step that is to notice it. The helpers share the fixture's board and report
 * through its status. The time bomb test at the end goes through taps, hooks and screens instead,
 * to see the countdown end a running game.
 */
#include <gtest/gtest.h>

#include "board/effects/continue_prop_placer.hpp"
#include "board/effects/end_level_bonus.hpp"
#include "board/effects/turn_obstacles.hpp"
#include "board_fixture.hpp"

namespace pf::damage::test {

TEST(TurnObstacles, TurnCountDownToggle) {
  BoardFixture f(5, 1);
  const int compass = f.Add(EItemType::compass, EColorType::none, {0, 0});
  f.ById(compass)->dir = EDir::left;
  const int bomb = f.Add(EItemType::timeBomb, EColorType::red, {1, 0});
  // The first step leaves 1 and the second reaches 0, which marks the level as lost.
  f.ById(bomb)->countdown = 2;
  const int penguin = f.Add(EItemType::penguin, EColorType::none, {2, 0});
  const int clock = f.Add(EItemType::clock, EColorType::none, {3, 0});
  TurnObstacles turn(f.board);
  turn.Step();
  EXPECT_EQ(f.ById(compass)->dir, EDir::up);
  EXPECT_EQ(f.ById(penguin)->openStatus, EOpenStatus::close);
  EXPECT_EQ(f.ById(clock)->layers, 1);
  EXPECT_FALSE(f.status.lostByTimeBomb);
  // A closed penguin shrugs off hits, an open clock breaks at once.
  f.damage.DamageCell({2, 0}, 1);
  f.damage.DamageCell({3, 0}, 1);
  EXPECT_NE(f.At({2, 0}), nullptr);
  EXPECT_EQ(f.At({3, 0}), nullptr);
  turn.Step();
  EXPECT_TRUE(f.status.lostByTimeBomb);
}

TEST(TurnObstacles, VirusSpreadsOnlyAfterAQuietMove) {
  BoardFixture f(3, 3);
  f.FillCubes();
  f.Remove({1, 1});
  f.Add(EItemType::virus, EColorType::none, {1, 1});
  f.Remove({0, 0});
  f.Add(EItemType::virus, EColorType::none, {0, 0});
  TurnObstacles turn(f.board);
  f.damage.DamageCell({0, 0}, 1);  // one virus hit this move: none spreads
  turn.Step();
  EXPECT_EQ(f.Count(EItemType::virus), 1);
  // The hit removed one of the two viruses and the step before this one used up the quiet-move
  // check. With no hit since, the remaining virus spreads, from 1 to 2.
  turn.Step();
  EXPECT_EQ(f.Count(EItemType::virus), 2);
}

TEST(TurnObstacles, HopperSwapsWithANeighbourCube) {
  BoardFixture f(3, 1);
  // The dot leaves the middle cell free for the pig. With a cube on both sides, either swap puts a
  // cube at (1, 0), so the result doesn't depend on which neighbour is picked.
  f.Paint({"r.b"});
  const int pig = f.Add(EItemType::movingPig, EColorType::none, {1, 0});
  TurnObstacles(f.board).Step();
  const ElementData* moved = f.ById(pig);
  EXPECT_NE(moved->gridX, 1);
  EXPECT_EQ(f.At({1, 0})->kind, EItemType::cube);
}

TEST(TurnObstacles, AHitCountLastsUntilATurnWithoutAHit) {
  BoardFixture f(3, 3);
  f.FillCubes();
  f.Remove({1, 1});
  const int machine = f.Add(EItemType::breadMachine, EColorType::none, {1, 1});
  TurnObstacles turn(f.board);
  auto hitOnce = [&] {
    // The frame moves on before each hit, so two calls register as two separate hits.
    f.damage.NextFrame();
    f.damage.DamageCell({1, 1}, 1);
  };
  hitOnce();
  hitOnce();
  ASSERT_EQ(f.ById(machine)->hitCount, 2);
  EXPECT_TRUE(f.ById(machine)->hit);
  turn.Step();  // hit this move: the count stays, the mark goes
  EXPECT_EQ(f.ById(machine)->hitCount, 2);
  EXPECT_FALSE(f.ById(machine)->hit);
  // No hit since the last step, so the count drops from 2 straight to 0, not by one.
  turn.Step();
  EXPECT_EQ(f.ById(machine)->hitCount, 0);
  hitOnce();
  turn.Step();
  turn.Step();
  EXPECT_EQ(f.ById(machine)->hitCount, 0);
}

// The turn step unmarks only listed elements: a cube that outlives its hit is listed, one the
// hit destroys needs no listing even when its slot is taken again before the step.
TEST(TurnObstacles, HitMarksGoFromSurvivorsAndRetakenSlots) {
  BoardFixture f(2, 1);
  // Two layers let this cube outlive a hit of 1, while its neighbour is destroyed by the same
  // amount.
  const int tough = f.Add(EItemType::cube, EColorType::red, {0, 0}, 0, 2);
  const int plain = f.Add(EItemType::cube, EColorType::red, {1, 0});
  const HitSource source = f.damage.NewSource(HitOrigin::booster);
  f.damage.DamageCell({0, 0}, 1, source);
  f.damage.DamageCell({1, 0}, 1, source);
  ASSERT_EQ(f.At({1, 0}), nullptr);
  EXPECT_TRUE(f.ById(tough)->hit);
  const int retaken = f.Add(EItemType::cube, EColorType::blue, {1, 0});
  // The freed slot is handed out again, so the new cube has the old index. A mark remembered by
  // index alone would end up on the wrong cube.
  EXPECT_EQ(retaken, plain);
  EXPECT_FALSE(f.ById(retaken)->hit);
  TurnObstacles(f.board).Step();
  EXPECT_FALSE(f.ById(tough)->hit);
  EXPECT_EQ(f.damage.HitMarked(), std::vector<int>{});
}

TEST(EndLevelBonus, SortByGravityIsStableAndFarthestFirst) {
  auto make = [](int x, int y, int id) {
    ElementData e;
    e.gridX = x;
    e.gridY = y;
    e.index = id;
    return e;
  };
  // Down puts the lowest y first: id 3 at y 0, then ids 1 and 2, which tie at y 1 and keep their
  // list order, then id 0 at y 3. The later calls sort the already reordered list, so they check
  // just the first place, where no tie exists: lowest x for left, highest y for up, highest x for
  // right.
  std::vector<ElementData> list{make(0, 3, 0), make(2, 1, 1), make(1, 1, 2), make(3, 0, 3)};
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
  f.status.movesAllowed = 10;
  f.status.movesUsed = 7;
  f.status.movesLeft = 3;  // as the bonus window opens
  EndLevelBonus bonus(f.board);
  EXPECT_EQ(bonus.PickMissileTargets().size(), 2u);  // 3 moves, 2 cubes
  bonus.Run();
  // Each missile takes one from the allowed moves: 10 - 2 = 8. The third move finds no cube and
  // takes nothing.
  EXPECT_EQ(f.status.movesAllowed, 8);
  EXPECT_EQ(f.status.movesLeft, 3) << "the victory report sends the moves the bonus opened with";
  EXPECT_EQ(f.Count(EItemType::rocket), 0);
  EXPECT_EQ(f.damage.BoostersFired(), 2);
  EXPECT_EQ(f.status.effectCount, 0);
}

TEST(EndLevelBonus, SkipPaysBoostersMovesAndMissiles) {
  BoardFixture f(3, 1);
  f.Add(EItemType::rocket, EColorType::none, {0, 0});
  f.Add(EItemType::colorBall, EColorType::red, {1, 0});
  f.status.movesAllowed = 12;
  f.status.movesUsed = 9;
  f.status.movesLeft = 3;
  EndLevelBonus(f.board).Skip(2);
  // 800 in all: 300 for the two boosters, 300 for the three moves left and 200 for the two
  // missiles passed to Skip. The three moves also come off the allowed count, 12 - 3 = 9.
  EXPECT_EQ(f.status.score, 100 + 200 + 100 * 3 + 100 * 2);
  EXPECT_EQ(f.status.movesAllowed, 9);
  EXPECT_EQ(f.status.movesLeft, 3);
}

TEST(ContinuePropPlacer, PlacesApartThenOneEveryHalfSecond) {
  BoardFixture f(6, 6);
  f.FillCubes();
  ContinuePropPlacer placer(f.board);
  placer.PlaceBoosters(1, 1, 1);
  ASSERT_EQ(placer.Picks().size(), 3u);
  // One lock covers the whole run, not one per booster, and it is released with the last
  // placement.
  EXPECT_EQ(f.status.inputLock, 1);
  // Time adds up over the calls: 0.9 s places nothing, 1.1 s the rocket, 1.6 s the bomb and 2.1 s
  // the colour ball. Update returns true while boosters are still waiting.
  EXPECT_TRUE(placer.Update(0.9f));  // the first waits a second
  EXPECT_EQ(f.Count(EItemType::rocket), 0);
  EXPECT_TRUE(placer.Update(0.2f));
  EXPECT_EQ(f.Count(EItemType::rocket), 1);
  EXPECT_TRUE(placer.Update(0.5f));
  EXPECT_EQ(f.Count(EItemType::bomb), 1);
  EXPECT_FALSE(placer.Update(0.5f));
  EXPECT_EQ(f.Count(EItemType::colorBall), 1);
  EXPECT_EQ(f.status.inputLock, 0);
}

}  // namespace pf::damage::test

namespace pf::damage::test {
namespace {

// Declines the offer inside the callback, so a game can end with no player to answer, and counts
// which screens were opened.
struct EndScreens : BoardScreens {
  int offers = 0, fails = 0;
  void OfferContinue(GamePlay& g) override {
    ++offers;
    g.DeclineContinue();
  }
  void OpenFail() override { ++fails; }
};

}  // namespace

TEST(TimeBomb, ReachingZeroLosesAtOnceWithoutAContinueOffer) {
  BoardFixture f(4, 2);
  EndScreens screens;
  f.board.SetScreens(&screens);
  int lives = 0, settled = 0;
  BoardHooks hooks;
  hooks.useLife = [&] { ++lives; };
  hooks.onMoveSettled = [&] { ++settled; };
  f.board.SetHooks(hooks);
  // Fifty is out of reach for two moves on eight cells, so a win can't come before the bomb.
  f.AddTarget(EItemType::cube, EColorType::blue, 50);
  f.Paint({"yyyy", "rrrr"});
  f.Remove({3, 1});
  const int bomb = f.Add(EItemType::timeBomb, EColorType::green, {3, 1});
  f.ById(bomb)->countdown = 2;
  f.board.Advance();
  ASSERT_TRUE(f.board.HandleBoardTap({0, 0}));
  f.board.Advance();
  EXPECT_EQ(f.board.Result(), GamePlay::Outcome::playing);
  EXPECT_EQ(settled, 1);
  // What can be tapped after the first move depends on the refill, so cells are tried in turn
  // until one tap counts. Both loops test movesUsed, so they stop together at the second move.
  for (int x = 0; x < 4 && f.status.movesUsed < 2; ++x)
    for (int y = 0; y < 2 && f.status.movesUsed < 2; ++y)
      if (f.board.HandleBoardTap({x, y})) f.board.Advance();
  ASSERT_EQ(f.status.movesUsed, 2);
  EXPECT_TRUE(f.status.lostByTimeBomb);
  EXPECT_EQ(f.events.timeBombs, 1);
  EXPECT_EQ(f.board.Result(), GamePlay::Outcome::lost);
  EXPECT_EQ(screens.offers, 0);
  EXPECT_EQ(screens.fails, 1);
  EXPECT_EQ(lives, 1);
  EXPECT_EQ(settled, 1) << "the settled-move hooks do not run once a bomb ended the level";
}

}  // namespace pf::damage::test
