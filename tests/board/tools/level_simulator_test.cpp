#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/files/level_file.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

LevelFile ReadLevel(const std::string& name) {
  auto bytes = ReadDataFile("LevelData/" + name + ".bytes");
  EXPECT_TRUE(bytes) << name;
  auto read = LevelFile::Read(bytes ? *bytes : std::string());
  EXPECT_TRUE(read.file) << name;
  return read.file ? *read.file : LevelFile{};
}

std::string RunText(const LevelSimulator::Run& run, LevelBot::Kind bot) {
  LevelSimulator::Summary one;
  one.runs.push_back(run);
  return LevelSimulator::JsonText(one, "", 0, bot);
}

// A board that played other games before, or that shares the runs with other threads' boards,
// plays each seed as a board made for that one game does.
TEST(LevelSimulatorTest, ReusedAndThreadedBoardsPlayEachSeedAsAFreshBoard) {
  Log::SetMinimumLevel(LogLevel::Error);
  struct Case {
    const char* level;
    LevelBot::Kind bot;
  };
  // Cubes only, obstacle families and curtains, a generated board, a bonus level played to its
  // last move, a timed level, and the random bot.
  const Case cases[] = {
      {"zvkland_level_0005", LevelBot::Kind::greedy}, {"zvkland_level_0045", LevelBot::Kind::greedy},
      {"zvkland_level_0060", LevelBot::Kind::greedy}, {"zvkland_level_2000", LevelBot::Kind::greedy},
      {"zvkland_level_20001", LevelBot::Kind::greedy}, {"zvkland_level_21001", LevelBot::Kind::greedy},
      {"zvkland_level_0031", LevelBot::Kind::random},
  };
  constexpr uint64_t kSeed = 11;
  constexpr int kRuns = 24;
  for (const Case& c : cases) {
    const LevelFile file = ReadLevel(c.level);
    const LevelInfo info = LevelSimulator::InfoForFile(c.level);
    const auto one = LevelSimulator::Play(info, file, kSeed, kRuns, c.bot);
    const auto four = LevelSimulator::Play(info, file, kSeed, kRuns, c.bot, 4);
    ASSERT_TRUE(one.error.empty()) << c.level << ": " << one.error;
    ASSERT_EQ(one.runs.size(), size_t(kRuns)) << c.level;
    EXPECT_EQ(LevelSimulator::JsonText(one, c.level, kSeed, c.bot), LevelSimulator::JsonText(four, c.level, kSeed, c.bot))
        << c.level;
    EXPECT_EQ(one.moves, four.moves) << c.level;
    for (int i = 0; i < kRuns; ++i)
      EXPECT_EQ(RunText(LevelSimulator::PlayOnce(info, file, kSeed + uint64_t(i), c.bot), c.bot),
                RunText(one.runs[size_t(i)], c.bot))
          << c.level << " seed " << kSeed + uint64_t(i);
  }
}

// A board keeps what it read at a start for the next start of the same file; another file, even
// one that differs from the last only in a hole, a teleport or its goals, must not play with it.
TEST(LevelSimulatorTest, ABoardStartingAnotherFilePlaysItAsAFreshBoard) {
  Log::SetMinimumLevel(LogLevel::Error);
  const LevelFile plain = ReadLevel("zvkland_level_0045");
  const LevelInfo info = LevelSimulator::InfoForFile("zvkland_level_0045");
  // Empty cells the opening fill fills: the changes below leave the file valid.
  std::vector<size_t> open;
  for (size_t i = 0; i < plain.cells.size(); ++i) {
    const LevelCellData& c = plain.cells[i];
    if (c.exists == 1 && c.kind == int(EItemType::none) && c.teleport == 0) open.push_back(i);
  }
  ASSERT_GE(open.size(), 3u);
  LevelFile hole = plain;
  hole.cells[open[open.size() / 2]].exists = 0;
  LevelFile teleport = plain;
  teleport.cells[open.back()].teleport = 1;
  teleport.cells[open.front()].teleport = 2;
  LevelFile goals = plain;
  goals.targetText = ReadLevel("zvkland_level_0005").targetText;
  ASSERT_NE(goals.targetText, plain.targetText);
  const std::pair<const char*, const LevelFile*> order[] = {
      {"plain", &plain}, {"hole", &hole},   {"plain", &plain}, {"teleport", &teleport},
      {"plain", &plain}, {"goals", &goals}, {"plain", &plain}, {"plain", &plain},
  };
  GameStatus status;
  GamePlay board(status);
  uint64_t seed = 3;
  for (const auto& [name, f] : order) {
    std::string error;
    const auto reused = LevelSimulator::PlayOn(board, status, info, *f, seed, LevelBot::Kind::greedy, false, &error);
    ASSERT_TRUE(error.empty()) << name << ": " << error;
    EXPECT_EQ(RunText(LevelSimulator::PlayOnce(info, *f, seed, LevelBot::Kind::greedy), LevelBot::Kind::greedy),
              RunText(reused, LevelBot::Kind::greedy))
        << name << " seed " << seed;
    ++seed;
  }
}

TEST(LevelSimulatorTest, ARejectedFilePlaysNoRunOnAnyThread) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile file = ReadLevel("zvkland_level_0005");
  ASSERT_FALSE(file.cells.empty());
  file.cells[0].exists = 2;
  const auto s = LevelSimulator::Play(LevelSimulator::InfoForFile("zvkland_level_0005"), file, 1, 50,
                                      LevelBot::Kind::greedy, 4);
  EXPECT_NE(s.error.find("rejected"), std::string::npos) << s.error;
  EXPECT_TRUE(s.runs.empty());
  EXPECT_EQ(s.moves, 0);
  EXPECT_EQ(s.winRate, 0);
}

}  // namespace
}  // namespace pf
