// The generator tunes each level from one long run per seed; that holds only while a game's
// course does not depend on the moves it has left.
#include <gtest/gtest.h>

#include "board/files/level_paths.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "level_bands.hpp"
#include "popfall_paths.hpp"

namespace pf::authoring {
namespace {

LevelFile Shipped(int number) {
  auto bytes = ReadDataFile(std::string(LevelPaths::kMainFolder) + LevelPaths::MapLevelName(number - 1) + LevelPaths::kExtension);
  EXPECT_TRUE(bytes) << number;
  auto read = LevelFile::Read(bytes ? *bytes : std::string());
  EXPECT_TRUE(read.file) << number;
  return read.file ? *read.file : LevelFile{};
}

// A cube level, a box level, a level whose time bombs end games early, a generated one.
TEST(LevelBands, OneLongRunPerSeedGivesTheWinRateOfEveryMoveLimit) {
  Log::SetMinimumLevel(LogLevel::Error);
  SetDataDir(POPFALL_SOURCE_DIR "/data");
  for (int number : {8, 33, 55, 100}) {
    SCOPED_TRACE(number);
    const LevelFile file = Shipped(number);
    const LevelInfo info = LevelSimulator::InfoForFile(LevelPaths::MapLevelName(number - 1));
    const auto needed = MovesToWin(info, file, 70, 60);
    for (int moves : {file.moves - 4, file.moves, file.moves + 4}) {
      LevelFile limited = file;
      limited.moves = moves;
      auto played = LevelSimulator::Play(info, limited, kFirstSeed, 60, LevelBot::Kind::greedy);
      EXPECT_DOUBLE_EQ(WinRateWithin(needed, moves), played.winRate) << moves << " moves";
    }
  }
}

TEST(LevelBands, TheChosenLimitIsTheNearestToTheTargetInsideTheBand) {
  // Ten games won after 10, 12, ..., 28 moves; two never won.
  std::vector<int> needed{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 0, 0};
  struct Case {
    double target;
    BandRange allowed;
    int least;
    int expected;
  };
  const Case cases[] = {
      {0.5, {0.3, 0.6}, 5, 20},   // 6 of 12 within 20 moves
      {0.9, {0.6, 0.95}, 5, 28},   // the best there is: 10 of 12
      {0.5, {0.3, 0.6}, 24, 0},   // from 24 moves on every limit wins too often
      {0.1, {0.15, 0.4}, 5, 12},  // as near the band's low end as it gets
  };
  for (const auto& c : cases) EXPECT_EQ(MovesForRate(needed, c.target, c.allowed, c.least, 40), c.expected) << c.target;
  EXPECT_TRUE(RangeOf(Band::normal).Holds(0.95));
  EXPECT_FALSE(RangeOf(Band::hard).Holds(0.605));
}

}  // namespace
}  // namespace pf::authoring
