/*
 * Measures the board code from three sides: checking one level's bytes, single moves on a live
 * GamePlay, and whole greedy-bot runs through LevelSimulator. Levels are either built in memory by
 * Board9x11 or read from the data folder, and a benchmark that finds no usable file there skips
 * with an error. Single moves are timed by hand, and their mean is also given as a multiple of the
 * move kernel's time. The simulator benchmarks report moves per second, counted from what Play
 * returns.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_levels.hpp"
#include "board_alloc_count.hpp"
#include "move_kernel.hpp"

#include "board/files/level_file.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/level_bot.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// A full 9x11 board with random cubes, a goal it cannot reach and moves enough for any run.
LevelFile Board9x11() {
  // The board holds 99 cubes and the level gives 99 moves, so even a full board cleared on each
  // move comes to 9,801, short of the 9,999 asked for.
  return bench::FullCubeBoard(46, 79, [](int, int) { return uint8_t(EColorType::autoMax); },
                              "cube,red,9999,\nnone,none,0,\nnone,none,0,\nnone,none,0,\n");
}

void BM_ReadAndValidateLevel(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  auto bytes = Board9x11().Write();
  // The view borrows the buffer, so `bytes` must outlive the loop. Writing the level happens once,
  // before timing starts.
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (auto _ : state) {
    auto r = LevelValidator::CheckBytes(view, "zvkland_level_0002");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadAndValidateLevel);

// Tap to settled board with refill; the bot's choice and the restarts stay off the clock.
// With `bells` a collect activity marks new cubes, as in its dated windows.
void HeadlessMove(benchmark::State& state, bool bells) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile f = Board9x11();
  LevelInfo info;
  info.fileName = "bench";
  GameStatus status;
  GamePlay board(status);
  if (bells) {
    BoardHooks hooks;
    hooks.collectMarkSprite = [](const LevelInfo&) { return std::string("art/app/competitions/bell_badge.svg"); };
    board.SetHooks(std::move(hooks));
  }
  // Fixed seeds for the bot and the first board give every repetition the same starting point.
  BoardRandom rng(5);
  uint64_t seed = 1;
  // Each restart takes the next seed, so the taps are spread over different boards. Advance
  // settles the new board before a tap is chosen on it.
  auto restart = [&] {
    board.Seed(seed++);
    board.StartLevelFromFile(info, f);
    board.Advance();
  };
  restart();
  size_t allocations = 0;
  double seconds = 0;
  for (auto _ : state) {
    auto tap = LevelBot::ChooseTap(board, LevelBot::Kind::random, rng);
    // Restarts one move early so that the timed tap is not the level's last: with 99 moves
    // allowed, the board is replaced once 98 are used. The tap is then chosen again, because the
    // first choice belonged to the old board.
    if (!tap || board.Result() != GamePlay::Outcome::playing || status.movesUsed >= status.movesAllowed - 1) {
      restart();
      tap = LevelBot::ChooseTap(board, LevelBot::Kind::random, rng);
    }
    // The allocation counter is read outside the two clock readings, so its own cost stays out of
    // the time.
    const size_t allocatedBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    board.HandleBoardTap(*tap);
    board.Advance();
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - allocatedBefore;
    const double s = std::chrono::duration<double>(end - start).count();
    seconds += s;
    state.SetIterationTime(s);
  }
  state.counters["allocations_per_move"] = double(allocations) / double(state.iterations());
  // Mean seconds per move over the kernel's: 0.5 s for 1,000 moves is 0.5 ms, and against a 0.1 ms
  // kernel that gives 5. The kernel is measured after the loop, where it cannot disturb the moves.
  state.counters["x_kernel"] = seconds / double(state.iterations()) / bench::KernelSecondsPerMove();
}
void BM_HeadlessMove(benchmark::State& state) { HeadlessMove(state, false); }
void BM_HeadlessMoveWithBells(benchmark::State& state) { HeadlessMove(state, true); }
// UseManualTime makes the library use the SetIterationTime values; without it, bot choices and
// restarts would be counted too.
BENCHMARK(BM_HeadlessMove)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadlessMoveWithBells)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The floor the move is measured against (x_kernel above): the bench's own minimal move.
void BM_FloorMoveKernel(benchmark::State& state) {
  bench::MoveKernel kernel;
  for (auto _ : state) benchmark::DoNotOptimize(kernel.Move());
}
BENCHMARK(BM_FloorMoveKernel)->Repetitions(5)->ReportAggregatesOnly(true);

// What `level sim` does on the first map level: 500 greedy runs, the rate the tool reports.
void BM_StarterLevelSim(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  const std::string name = LevelPaths::MapLevelName(0);
  auto bytes = ReadDataFile("LevelData/" + name + LevelPaths::kExtension);
  // A missing file becomes an empty result, so the one test below covers both a missing and an
  // unreadable level.
  auto read = bytes ? LevelFile::Read(*bytes) : LevelReadResult{};
  if (!read.file) {
    state.SkipWithError("no first level in the data folder");
    return;
  }
  const LevelInfo info = LevelSimulator::InfoForFile(name);
  long moves = 0;
  // Every iteration starts from seed 1 again, so all of them do the same work.
  for (auto _ : state) moves += LevelSimulator::Play(info, *read.file, 1, 500, LevelBot::Kind::greedy).moves;
  state.counters["moves_per_second"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StarterLevelSim)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SimulatorThroughput(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile f = Board9x11();
  // The goal is out of reach, so the move limit sets the length of a run: ten runs make at most
  // 300 moves per iteration.
  f.moves = 30;
  LevelInfo info;
  long moves = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    auto s = LevelSimulator::Play(info, f, seed++, 10, LevelBot::Kind::greedy);
    moves += s.moves;
  }
  state.counters["moves_per_second"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorThroughput)->Unit(benchmark::kMillisecond);

// The greedy bot through the obstacle levels (31-60), a few seeds each.
void BM_ObstacleLevelSimThroughput(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  std::vector<std::pair<LevelInfo, LevelFile>> levels;
  // Map level names count from 0, so level 31 is asked for as 30. Reading and parsing are done
  // here, off the clock; a level that cannot be read is left out, and only an empty set stops the
  // benchmark.
  for (int n = 31; n <= 60; ++n) {
    const std::string name = LevelPaths::MapLevelName(n - 1);
    auto bytes = ReadDataFile("LevelData/" + name + LevelPaths::kExtension);
    if (!bytes) continue;
    auto read = LevelFile::Read(*bytes);
    if (read.file) levels.emplace_back(LevelSimulator::InfoForFile(name), *read.file);
  }
  if (levels.empty()) {
    state.SkipWithError("no obstacle levels in the data folder");
    return;
  }
  long moves = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    for (const auto& [info, file] : levels) moves += LevelSimulator::Play(info, file, seed, 2, LevelBot::Kind::greedy).moves;
    // The seed moves on once per pass, so all levels in a pass start from the same one.
    ++seed;
  }
  state.counters["moves_per_second"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ObstacleLevelSimThroughput)->Unit(benchmark::kMillisecond);

// What the band sweep spends on one map level: check it and play seeds 1-200, over a spread of
// the generated levels (every 359th from 61). The full sweep is this times its 4,842 files,
// divided among its threads.
void BM_GeneratedLevelBandSweep(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  std::vector<std::pair<std::string, std::string>> levels;
  // Takes ten levels: 61, 420, 779 and so on up to 3292; the next step, 3651, is past the end.
  for (int n = 61; n <= 3649; n += 359) {
    const std::string name = LevelPaths::MapLevelName(n - 1);
    if (auto bytes = ReadDataFile("LevelData/" + name + LevelPaths::kExtension)) levels.emplace_back(name, *bytes);
  }
  if (levels.empty()) {
    state.SkipWithError("no generated levels in the data folder");
    return;
  }
  long moves = 0, files = 0;
  for (auto _ : state) {
    // The raw bytes are kept so that checking and parsing are timed along with the play, as the
    // sweep pays for them on every file.
    for (const auto& [name, bytes] : levels) {
      if (!LevelValidator::CheckBytes(bytes, name).Ok()) state.SkipWithError("a level is refused");
      auto read = LevelFile::Read(bytes);
      moves += LevelSimulator::Play(LevelSimulator::InfoForFile(name), *read.file, 1, 200, LevelBot::Kind::greedy).moves;
      ++files;
    }
  }
  state.counters["files_per_second"] = benchmark::Counter(double(files), benchmark::Counter::kIsRate);
  state.counters["moves_per_second"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneratedLevelBandSweep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pf
