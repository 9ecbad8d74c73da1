#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board/effects/end_level_bonus.hpp"
#include "board/effects/turn_obstacles.hpp"
#include "board_fixture.hpp"

namespace pf::damage::test {
namespace {

// Just enough turn flow to drive the damage code: groups, column gravity, refill.
struct MiniGame : BoardFixture {
  std::mt19937 rng;
  explicit MiniGame(uint32_t seed) : BoardFixture(9, 9, seed), rng(seed) {}

  std::vector<GridPos> GroupAt(GridPos start, bool boosters) {
    std::vector<GridPos> group, open{start};
    const Element* first = board.ElementAt(start);
    auto joins = [&](GridPos p) {
      const Element* e = board.ElementAt(p);
      const Cell* c = board.CellAt(p);
      if (!e || !c || c->cageLevel > 0 || c->ropeLevel > 0 || c->curtainLock > 0) return false;
      return boosters ? IsBoosterKind(e->kind) : e->kind == EItemType::cube && e->colour == first->colour;
    };
    if (!first || !joins(start)) return {};
    while (!open.empty()) {
      const GridPos p = open.back();
      open.pop_back();
      if (std::find(group.begin(), group.end(), p) != group.end() || !joins(p)) continue;
      group.push_back(p);
      for (GridPos d : {GridPos{1, 0}, GridPos{-1, 0}, GridPos{0, 1}, GridPos{0, -1}}) open.push_back({p.x + d.x, p.y + d.y});
    }
    return group;
  }

  void Settle() {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (board.ElementAt({x, y})) continue;
        for (int above = y + 1; above < 9; ++above) {
          Element* e = board.ElementAt({x, above});
          if (!e) continue;
          const Cell* c = board.CellAt({x, above});
          if (e->size != 1 || !board.Rules().Get(e->kind).falls || c->HasHitCover()) break;
          board.MoveElement(e->index, {x, y});
          break;
        }
      }
      for (int y = 8; y >= 0 && !board.ElementAt({x, y}); --y) {
        board.AddElement(EItemType::cube, static_cast<EColorType>(1 + rng() % 4), {x, y});
      }
    }
  }

  void Populate() {
    static constexpr EItemType kObstacles[] = {
        EItemType::box, EItemType::metalBox, EItemType::balloon, EItemType::virus, EItemType::compass,
        EItemType::timeBomb, EItemType::penguin, EItemType::clock, EItemType::movingPig, EItemType::pencil_box,
        EItemType::oven, EItemType::rocketBox, EItemType::ball_basket, EItemType::bubbleContainer,
        EItemType::grass_generator, EItemType::propBox, EItemType::rocket, EItemType::bomb, EItemType::colorBall,
        EItemType::cementWall, EItemType::coconut, EItemType::bubbleCannon_left, EItemType::breadMachine};
    for (int placed = 0; placed < 3;) {
      placed += board.AddElement(EItemType::box, EColorType::none,
                                 {static_cast<int>(rng() % 9), static_cast<int>(rng() % 9)}) >= 0;
    }
    for (int i = 0; i < 6; ++i) {
      const GridPos p{static_cast<int>(rng() % 9), static_cast<int>(rng() % 9)};
      const EItemType kind = kObstacles[rng() % std::size(kObstacles)];
      const int id = board.AddElement(kind, static_cast<EColorType>(rng() % 5), p);
      if (Element* e = board.ElementByIndex(id)) e->countdown = 20;
    }
    const int big = board.AddElement(rng() % 2 ? EItemType::huoJian : EItemType::nuclear_device, EColorType::none,
                                     {static_cast<int>(rng() % 6), static_cast<int>(rng() % 6)});
    (void)big;
    for (int i = 0; i < 8; ++i) {
      Cell* c = board.CellAt({static_cast<int>(rng() % 9), static_cast<int>(rng() % 9)});
      switch (rng() % 5) {
        case 0: c->cageLevel = 1 + rng() % 2; break;
        case 1: c->ropeLevel = 1 + rng() % 2; break;
        case 2: c->grass = 1; break;
        case 3: c->chainNet = 1; break;
        default: c->bubble = 1; break;
      }
    }
    board.AddTarget(EItemType::box, EColorType::none, 3);
    board.AddTarget(EItemType::cube, static_cast<EColorType>(1 + rng() % 4), 15);
    Settle();
  }

  // One move; false when the tap did nothing.
  bool Move() {
    const GridPos p{static_cast<int>(rng() % 9), static_cast<int>(rng() % 9)};
    const Element* e = board.ElementAt(p);
    if (!e) return false;
    if (IsBoosterKind(e->kind) && !board.CellAt(p)->HasHitCover()) {
      std::vector<int> ids;
      for (GridPos q : GroupAt(p, true)) ids.push_back(board.ElementAt(q)->index);
      damage.FireCombination(e->index, ids);
    } else {
      const auto group = GroupAt(p, false);
      if (group.size() < 2) return false;
      const EColorType colour = e->colour;
      damage.ClearGroup(group);
      const EItemType made = group.size() >= 9 ? EItemType::colorBall : group.size() >= 7 ? EItemType::bomb
                             : group.size() >= 5 ? EItemType::rocket : EItemType::none;
      if (made != EItemType::none) damage.CreatePropElement(made, colour, p, true);
    }
    return true;
  }
};

}  // namespace

TEST(Soak, SeededGamesTerminateWithEffectsAndLocksBackToZero) {
  int wins = 0;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    MiniGame g(seed);
    g.Populate();
    g.board.movesAllowed = 25;
    TurnObstacles turn(g.damage);
    int taps = 0;
    while (g.board.movesUsed < g.board.movesAllowed && !g.board.lostByTimeBomb && taps < 400) {
      ++taps;
      if (!g.Move()) continue;
      ++g.board.movesUsed;
      ++g.board.frame;
      g.Settle();
      turn.Step();
      g.damage.Counter().LandAllFlights();
      ASSERT_EQ(g.board.effectCount, 0) << "seed " << seed;
      ASSERT_EQ(g.board.inputLock, 0) << "seed " << seed;
      if (g.damage.Counter().AreTargetsComplete()) {
        ++wins;
        EndLevelBonus(g.damage).Run();
        ASSERT_EQ(g.board.effectCount, 0) << "seed " << seed;
        break;
      }
    }
    for (const Target& t : g.board.Targets()) ASSERT_EQ(t.collected, t.arrived) << "seed " << seed;
  }
  EXPECT_GT(wins, 0);
}

}  // namespace pf::damage::test
