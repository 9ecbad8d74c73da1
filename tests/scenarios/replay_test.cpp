// Bot games from the headless simulator played again in the running game, views and screens
// and all: every step must show the same moves, goals and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/files/level_paths.hpp"
#include "board/level_rows.hpp"
#include "board/tools/level_simulator.hpp"
#include "board/tools/level_trace.hpp"
#include "engine/log.hpp"
#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::Headless;
using test::RunPopfall;
using test::SaveDir;

constexpr uint64_t kSeeds[] = {1, 2, 3};

// The authored levels 1-60 (tutorials, booster and obstacle introductions) and those numbered
// past the map (gold and time-limited levels), a spread of the generated ones, the first "_K"
// variant and the first B-set file: the whole map is swept headless by scripts/level_sweep, and
// a replay of every level would take CI minutes.
std::vector<std::string> StockLevels() {
  const fs::path data = fs::path(POPFALL_SOURCE_DIR) / "data";
  std::vector<std::string> files;
  for (int n = 1; n <= 60; ++n) files.push_back((data / "LevelData" / (LevelPaths::MapLevelName(n - 1) + ".bytes")).string());
  for (int n : {61, 100, 250, 500, 1000, 1500, 2000, 2500, 3000, 3500, 3649})
    files.push_back((data / "LevelData" / (LevelPaths::MapLevelName(n - 1) + ".bytes")).string());
  std::vector<std::string> variants, setB, special;
  for (const auto& e : fs::directory_iterator(data / "LevelData")) {
    const std::string stem = e.path().stem().string();
    if (stem.rfind("zvkland_level_", 0) != 0) continue;
    if (stem.find('_', 14) != std::string::npos) variants.push_back(e.path().string());
    else if (std::atoi(stem.c_str() + 14) > 3649) special.push_back(e.path().string());
  }
  if (fs::exists(data / "LevelData_B"))
    for (const auto& e : fs::directory_iterator(data / "LevelData_B"))
      if (e.path().extension() == ".bytes") setB.push_back(e.path().string());
  std::sort(special.begin(), special.end());
  files.insert(files.end(), special.begin(), special.end());
  for (auto* more : {&variants, &setB})
    if (!more->empty()) files.push_back(*std::min_element(more->begin(), more->end()));
  return files;
}

// The greedy bot's game on a level as a trace file in `dir`; its path.
std::string WriteTrace(const SaveDir& dir, const std::string& level, const LevelFile& file, uint64_t seed) {
  LevelTrace trace;
  trace.level = level;
  std::string error;
  Log::SetMinimumLevel(LogLevel::Error);
  LevelSimulator::PlayOnce(LevelSimulator::InfoForFile(level), file, seed, LevelBot::Kind::greedy, &error, &trace);
  EXPECT_EQ(error, "");
  fs::create_directories(dir.Path());
  const std::string path = dir.Path() + "/" + fs::path(level).stem().string() + "_" + std::to_string(seed) + ".trace";
  std::ofstream(path) << trace.ToText();
  return path;
}

LevelFile ReadLevel(const std::string& path) {
  auto read = LevelFile::Read(test::ReadAll(path));
  EXPECT_TRUE(read.file) << path << ": " << read.error;
  return read.file ? *read.file : LevelFile{};
}

// Replays the traces in one run of the game; the error text when a step differs.
void ExpectReplaysMatch(const SaveDir& save, const std::vector<std::string>& traces) {
  // A player past level 1 who has seen the guides: the traces hold no guide taps.
  ASSERT_EQ(RunPopfall(Headless(save), std::string(test::kGuidesSeen) + "pref set zvkland_KeyGameProgress_ProgressManager 3 string\n").status, 0);
  std::string script = "seconds 3\n";
  for (const auto& t : traces) script += "replay " + t + "\n";
  auto run = RunPopfall(Headless(save), script);
  EXPECT_EQ(run.status, 0) << run.err;
  auto lines = run.Json();
  ASSERT_EQ(lines.size(), traces.size()) << run.out << run.err;
  for (size_t i = 0; i < traces.size(); ++i) EXPECT_EQ(lines[i]["replay"], traces[i]);
}

class StockLevelReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(StockLevelReplay, GreedyGamesPlayAlikeInTheRunningGame) {
  SaveDir save;
  const LevelFile file = ReadLevel(GetParam());
  std::vector<std::string> traces;
  for (uint64_t seed : kSeeds) traces.push_back(WriteTrace(save, GetParam(), file, seed));
  ExpectReplaysMatch(save, traces);
}

INSTANTIATE_TEST_SUITE_P(Levels, StockLevelReplay, ::testing::ValuesIn(StockLevels()), [](const auto& info) {
  const fs::path p(info.param);
  return (p.parent_path().filename() == "LevelData_B" ? "B_" : "") + p.stem().string();
});

// A bear that the last move drops onto the bottom row wins the level.
TEST(ReplayScenario, AWalkerLandingOnTheLastMoveIsCollected) {
  SaveDir save;
  LevelFile f;
  f.cells = test::CellsFromRows({"ybyb", "bAyb", "rrrg"}, [](char ch, LevelCellData& c) {
    if (ch == 'A') c.kind = int(EItemType::bear);
  });
  f.targetText = "bear,none,1,\n";
  f.dropText = "cube,yellow,1,100,\ncube,blue,1,100,\n";
  f.moves = 1;
  f.scores = {100, 200, 300};
  fs::create_directories(save.Path());
  const std::string level = save.Path() + "/bear_last_move.bytes";
  const auto bytes = f.Write();
  std::ofstream(level, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));

  const std::string trace = WriteTrace(save, level, f, 1);
  ASSERT_NE(test::ReadAll(trace).find("end win moves 1"), std::string::npos) << test::ReadAll(trace);
  ExpectReplaysMatch(save, {trace});
}

TEST(ReplayScenario, AStepThatDiffersStopsTheReplayWithTheStep) {
  SaveDir save;
  const std::string level = StockLevels().front();
  std::string text = test::ReadAll(WriteTrace(save, level, ReadLevel(level), 1));
  // Claim the first tap used two moves.
  const size_t at = text.find(" moves 1 ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 9, " moves 2 ");
  const std::string forged = save.Path() + "/forged.trace";
  std::ofstream(forged) << text;
  auto run = RunPopfall(Headless(save), "seconds 3\nreplay " + forged + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("replay: tap 1 differs"), std::string::npos) << run.err;
}

TEST(ReplayScenario, ATraceThatIsNoFileIsRefusedBeforeItIsRead) {
  SaveDir save;
  auto run = RunPopfall(Headless(save), "replay /dev/zero\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace pf
