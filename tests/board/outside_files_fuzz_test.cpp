#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "board/core/game_play.hpp"
#include "board/files/guide_data.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/board_json.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "fuzz_mutator.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// The guides and the authored levels of data/LevelData (map levels 1-60 and the special levels
// numbered past the map) and the board-view fixtures; the generated map levels 61-3649 add no
// element kind of their own, only thousands of files.
std::vector<fs::path> SeedFiles() {
  std::vector<fs::path> files;
  for (const char* dir : {POPFALL_SOURCE_DIR "/data/LevelData", POPFALL_TEST_DATA_DIR "/board_views"})
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string stem = e.path().stem().string();
      int number = stem.rfind("zvkland_level_", 0) == 0 ? std::atoi(stem.c_str() + 14) : 0;
      if (e.path().extension() == ".bytes" && (number <= 60 || number > 3649)) files.push_back(e.path());
    }
  std::sort(files.begin(), files.end());
  return files;
}

// Mutated level and guide files: the reader, the check and its JSON report, and a board started
// from whatever still reads, never crash or throw.
TEST(OutsideFilesFuzz, MutatedLevelAndGuideFilesAreRefusedOrPlayed) {
  Log::SetMinimumLevel(LogLevel::Error);
  const auto files = SeedFiles();
  ASSERT_GE(files.size(), 60u);
  constexpr int kRounds = 200;
  int read = 0, started = 0;
  for (std::size_t f = 0; f < files.size(); ++f) {
    std::ifstream in(files[f], std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string original = ss.str();
    const bool guide = files[f].filename().string().rfind("guide_", 0) == 0;
    for (int round = 0; round < kRounds; ++round) {
      const std::uint32_t seed = static_cast<std::uint32_t>(f * 1000 + round);
      SCOPED_TRACE(files[f].filename().string() + " seed " + std::to_string(seed));
      test::Mutator m(seed);
      const std::string bytes = m.Mutate(original);
      const std::string name = m.Mutate(files[f].stem().string());
      try {
        LevelReport r = guide ? LevelValidator::CheckGuideBytes(bytes, name) : LevelValidator::CheckBytes(bytes, name);
        r.file = name;
        EXPECT_FALSE(DumpJson(BoardJson::Report(r)).empty());
        if (guide) {
          (void)GuideData::Read(bytes);
          continue;
        }
        auto level = LevelFile::Read(bytes);
        if (!level.file) continue;
        ++read;
        // Starting and tapping a board is the costly part: a share of the readable files.
        if (round % 4 != 0) continue;
        GameStatus status;
        GamePlay board(status);
        board.Seed(seed);
        LevelInfo info = LevelSimulator::InfoForFile(files[f].string());
        if (!board.StartLevelFromFile(info, *level.file)) continue;
        ++started;
        board.Advance();
        const BoardBounds& b = board.mBorder();
        for (int tap = 0; tap < 5; ++tap) {
          int x = b.minX + static_cast<int>(m.Next(static_cast<std::uint32_t>(b.maxX - b.minX + 1)));
          int y = b.minY + static_cast<int>(m.Next(static_cast<std::uint32_t>(b.maxY - b.minY + 1)));
          board.HandleBoardTap({x, y});
          board.Advance();
        }
      } catch (const std::exception& e) {
        ADD_FAILURE() << "threw: " << e.what();
      }
    }
  }
  EXPECT_GT(read, 0) << "some mutations must still read, or the board is never reached";
  EXPECT_GT(started, 0);
}

}  // namespace
}  // namespace pf
