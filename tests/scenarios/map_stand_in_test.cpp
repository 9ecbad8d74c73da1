#include <gtest/gtest.h>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(MapStandInScenario, PlayOnTheMapOpensThePreviewWhosePlayStartsTheCurrentLevel) {
  SaveDir save;
  // A fresh profile plays level 1 first; this one has also seen the map's first-entry tour.
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 2\npref set zvk_KeyHasEnter_FirstEnterMapManager 1\n").status, 0);
  auto run = RunPopfall(Headless(save), "seconds 5\nscene\ntap-node ButtonPlay\nseconds 0.5\ntap-node ButtonPlay\nseconds 3\nscene\nboard\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 3u) << run.out;
  EXPECT_EQ(j[0]["index"], 4);
  EXPECT_EQ(j[1]["index"], 5);
  EXPECT_EQ(j[2]["level"], "zvkland_level_0001");
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(MapStandInScenario, TheBannerShowsOnTheMapFromLevelElevenOn) {
  struct Case { const char* stars; bool banner; };
  const Case cases[] = {
      {"3,3,3,3,3,3,3,3,3", false},       // current level index 9
      {"3,3,3,3,3,3,3,3,3,3", true},      // index 10
  };
  for (const auto& c : cases) {
    SaveDir save;
    // The first run plays level 1 (a fresh profile), then the stars say how far the player got.
    std::string setup = std::string("seconds 2\npref set zvkland_KeyGameProgress_ProgressManager ") + c.stars + "\n";
    ASSERT_EQ(RunPopfall(Headless(save), setup).status, 0);
    auto run = RunPopfall(Headless(save), "seconds 6\nscene\nnative\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto j = run.Json();
    ASSERT_EQ(j.size(), 1u) << run.out;
    EXPECT_EQ(j[0]["index"], 4);
    // `native` prints the recorded calls as one array line.
    EXPECT_EQ(run.out.find("ShowBanner\"") != std::string::npos, c.banner) << c.stars;
  }
}

}  // namespace
}  // namespace pf
