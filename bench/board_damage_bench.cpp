#include <benchmark/benchmark.h>

#include <string>

#include "board/damage/board.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/turn_obstacles.hpp"
#include "board/rules/element_rule_table.hpp"

namespace pf::damage {
namespace {

const ElementRuleTable& BenchRules() {
  static const ElementRuleTable table = [] {
    ElementRuleTable t;
    t.LoadFromFile(std::string(POPFALL_DEFAULT_DATA_DIR) + "/board/element_rules.json");
    return t;
  }();
  return table;
}

void FillBoard(Board& board) {
  for (int y = 0; y < board.Height(); ++y) {
    for (int x = 0; x < board.Width(); ++x) {
      board.AddCell({x, y});
      board.AddElement(EItemType::cube, static_cast<EColorType>(1 + (x * 3 + y) % 5), {x, y});
    }
  }
}

// Two colour balls fired together on a full 9 x 11 board, through to nothing left to resolve.
void BM_DoubleColourBallFullBoard(benchmark::State& state) {
  BoardEvents events;
  for (auto _ : state) {
    state.PauseTiming();
    Board board(9, 11, BenchRules());
    FillBoard(board);
    BoardDamage damage(board, events);
    board.RemoveElement(board.ElementAt({4, 5})->index);
    board.RemoveElement(board.ElementAt({5, 5})->index);
    const int a = board.AddElement(EItemType::colorBall, EColorType::red, {4, 5});
    const int b = board.AddElement(EItemType::colorBall, EColorType::blue, {5, 5});
    state.ResumeTiming();
    damage.FireCombination(a, {a, b});
    damage.Counter().LandAllFlights();
    benchmark::DoNotOptimize(board.score);
  }
}
BENCHMARK(BM_DoubleColourBallFullBoard);

// A neighbour clear beside covered obstacles plus the per-turn step: the damage share of a move.
void BM_ClearGroupAndTurn(benchmark::State& state) {
  BoardEvents events;
  Board board(9, 11, BenchRules());
  FillBoard(board);
  BoardDamage damage(board, events);
  TurnObstacles turn(damage);
  for (auto _ : state) {
    state.PauseTiming();
    for (int x = 0; x < 3; ++x) {
      if (Element* e = board.ElementAt({x, 0})) board.RemoveElement(e->index);
      board.AddElement(EItemType::cube, EColorType::red, {x, 0});
      if (Element* e = board.ElementAt({x, 1})) board.RemoveElement(e->index);
      board.AddElement(EItemType::box, EColorType::none, {x, 1}, 1, 2);
      board.CellAt({x, 1})->cageLevel = 1;
    }
    state.ResumeTiming();
    damage.ClearGroup({{0, 0}, {1, 0}, {2, 0}});
    turn.Step();
    benchmark::DoNotOptimize(board.score);
  }
}
BENCHMARK(BM_ClearGroupAndTurn);

}  // namespace
}  // namespace pf::damage
