/*
 * Times the damage code on its own, without a bot or a refill after each clear. Both benchmarks
 * start from FullBoard and use Put to swap chosen cells for the pieces under test. The colour ball
 * pair uses up its board, so it is rebuilt for each iteration and timed by hand; the group clear
 * keeps one board and restores six cells with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_levels.hpp"
#include "board_alloc_count.hpp"
#include "move_kernel.hpp"

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/turn_obstacles.hpp"
#include "board/files/level_file.hpp"
#include "engine/log.hpp"

namespace pf::damage {
namespace {

// A full 9 x 11 live board of cubes in five colours.
LevelFile FullBoard() {
  // Colours run from 1 to 5. A step in x adds 3 and a step in y adds 1, modulo 5, so no two
  // neighbours match: (0,0) is 1, (1,0) is 4 and (0,1) is 2.
  return bench::FullCubeBoard(0, 0, [](int x, int y) { return uint8_t(1 + (x * 3 + y) % 5); }, "cube,red,9999,\n");
}

void StartBoard(GamePlay& board, const LevelFile& file) {
  LevelInfo info;
  info.fileName = "bench";
  board.StartLevelFromFile(info, file);
}

// Clears the cell first if something lies there, so the new piece replaces the old one instead of
// joining it.
void Put(GamePlay& board, EItemType kind, EColorType colour, GridPos p, int layers = -1) {
  if (const ElementData* e = board.ElementOnCell(p)) board.RemoveElement(e->index, false);
  board.PlaceElement(kind, colour, p, 0, layers);
}

// Two colour balls fired together on a full 9 x 11 board, through to nothing left to resolve.
void BM_DoubleColourBallFullBoard(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  const LevelFile file = FullBoard();
  GameStatus status;
  GamePlay board(status);
  size_t allocations = 0;
  double seconds = 0;
  for (auto _ : state) {
    StartBoard(board, file);
    Put(board, EItemType::colorBall, EColorType::red, {4, 5});
    Put(board, EItemType::colorBall, EColorType::blue, {5, 5});
    // Indices are looked up after both balls are placed, since Put has replaced the elements that
    // were there.
    const int a = board.ElementOnCell({4, 5})->index;
    const int b = board.ElementOnCell({5, 5})->index;
    const size_t allocatedBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    board.Damage().FireCombination(a, {a, b});
    board.Goals().LandAllFlights();
    benchmark::DoNotOptimize(status.score);
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - allocatedBefore;
    const double s = std::chrono::duration<double>(end - start).count();
    seconds += s;
    state.SetIterationTime(s);
  }
  state.counters["allocations"] = double(allocations) / double(state.iterations());
  state.counters["x_kernel"] = seconds / double(state.iterations()) / bench::KernelSecondsPerMove();
}
BENCHMARK(BM_DoubleColourBallFullBoard)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// A neighbour clear beside covered obstacles plus the per-turn step: the damage share of a move.
void BM_ClearGroupAndTurn(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  const LevelFile file = FullBoard();
  GameStatus status;
  GamePlay board(status);
  StartBoard(board, file);
  TurnObstacles turn(board);
  for (auto _ : state) {
    state.PauseTiming();
    // Three red cubes in row 0 lie under three caged boxes in row 1. All six are put back every
    // time, so each clear meets the same two layers and cage level 1.
    for (int x = 0; x < 3; ++x) {
      Put(board, EItemType::cube, EColorType::red, {x, 0});
      Put(board, EItemType::box, EColorType::none, {x, 1}, 2);
      board.GetCell({x, 1})->cageLevel = 1;
    }
    state.ResumeTiming();
    board.Damage().ClearGroup({{0, 0}, {1, 0}, {2, 0}});
    turn.Step();
    benchmark::DoNotOptimize(status.score);
  }
}
BENCHMARK(BM_ClearGroupAndTurn);

}  // namespace
}  // namespace pf::damage
