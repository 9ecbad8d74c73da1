#include <benchmark/benchmark.h>

#include "bench_levels.hpp"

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
  return bench::FullCubeBoard(46, 79, [](int, int) { return uint8_t(EColorType::autoMax); },
                              "cube,red,9999,\nnone,none,0,\nnone,none,0,\nnone,none,0,\n");
}

void BM_ReadAndValidateLevel(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  auto bytes = Board9x11().Write();
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (auto _ : state) {
    auto r = LevelValidator::CheckBytes(view, "zvkland_level_0002");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadAndValidateLevel);

void BM_HeadlessMove(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile f = Board9x11();
  LevelInfo info;
  info.fileName = "bench";
  GameStatus status;
  GamePlay board(status);
  BoardRandom rng(5);
  uint64_t seed = 1;
  auto restart = [&] {
    board.Seed(seed++);
    board.StartLevelFromFile(info, f);
    board.Advance();
  };
  restart();
  for (auto _ : state) {
    state.PauseTiming();
    auto tap = LevelBot::ChooseTap(board, LevelBot::Kind::random, rng);
    if (!tap || board.Result() != GamePlay::Outcome::playing || status.movesUsed >= status.movesAllowed - 1) {
      restart();
      tap = LevelBot::ChooseTap(board, LevelBot::Kind::random, rng);
    }
    state.ResumeTiming();
    board.HandleBoardTap(*tap);
    board.Advance();
  }
}
BENCHMARK(BM_HeadlessMove)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SimulatorThroughput(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile f = Board9x11();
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
    ++seed;
  }
  state.counters["moves_per_second"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ObstacleLevelSimThroughput)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pf
