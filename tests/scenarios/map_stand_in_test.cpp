#include <gtest/gtest.h>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(MapStandInScenario, PlayOnTheMapStartsTheCurrentLevel) {
  SaveDir save;
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 2\n").status, 0);  // a fresh profile plays level 1 first
  auto run = RunPopfall(Headless(save), "seconds 5\nscene\ntap-node ButtonPlay\nseconds 3\nscene\nboard\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 3u) << run.out;
  EXPECT_EQ(j[0]["index"], 4);
  EXPECT_EQ(j[1]["index"], 5);
  EXPECT_EQ(j[2]["level"], "zvkland_level_0001");
}

}  // namespace
}  // namespace pf
