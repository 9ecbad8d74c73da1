// A map level the player keeps failing is played from the easier file the difficulty table
// names for that many fails, as the running game resolves it from the shipped tables.
#include <gtest/gtest.h>

#include <string>

#include "board/files/level_file.hpp"
#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

int MovesOfShippedFile(const std::string& name) {
  auto read = LevelFile::Read(test::ReadAll(std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/" + name + ".bytes"));
  EXPECT_TRUE(read.file) << name;
  return read.file ? read.file->moves : -1;
}

TEST(LevelVariantsScenario, FailsPastAThresholdPlayTheEasierFile) {
  struct Case {
    int level;
    int fails;
    const char* file;  // what the board must have been built from
  };
  // Level 65 is hard (an easier file after 3 fails), level 90 very hard (after 2 and 4).
  const Case cases[] = {
      {65, 2, "zvkland_level_0065"},
      {65, 3, "zvkland_level_0065_3"},
      {90, 2, "zvkland_level_0090_2"},
      {90, 5, "zvkland_level_0090_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " after " + std::to_string(c.fails) + " fails");
    SaveDir save;
    std::string fails;
    for (int i = 0; i < c.level; ++i) {
      if (i) fails += ',';
      fails += std::to_string(i == c.level - 1 ? c.fails : 0);
    }
    ASSERT_EQ(RunPopfall(Headless(save), "seconds 2\npref set zvkland_KeyFailCount_ProgressManager " + fails + "\n").status, 0);
    auto run = RunPopfall(Headless(save), "seconds 2\nlevel " + std::to_string(c.level) + "\nboard\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto j = run.Json();
    ASSERT_EQ(j.size(), 2u) << run.out;
    EXPECT_EQ(j[1]["moves_allowed"], MovesOfShippedFile(c.file));
  }
}

}  // namespace
}  // namespace pf
