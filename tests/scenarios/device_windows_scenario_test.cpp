#include <gtest/gtest.h>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(DeviceWindowsScenario, LevelStartOpensTheFiveInOrderUnderTheHudAndTheGoalDialogOverThem) {
  SaveDir save;
  auto run = RunPopfall(Headless(save), "seconds 1\nscene\nwindows\nback\nwindows\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 3u) << run.out;
  ASSERT_EQ(j[0]["scene"], "level_GamePlay");
  // Top first: with one sorting order, the window opened last lies on top.
  const std::vector<std::string> topFirst = {"BallLauncherWindow", "RocketBoxWindow", "BalloonLauncherWindow",
                                             "BubbleCannonWindow", "BreadDropWindow"};
  auto windows = j[1]["windows"];
  // The goal dialog shows over them and swallows the back key.
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows[0]["name"], "MissionTargetWindow");
  EXPECT_TRUE(windows[0]["back_handler"].get<bool>());
  windows.erase(windows.begin());
  ASSERT_EQ(windows.size(), topFirst.size()) << windows;
  for (std::size_t i = 0; i < topFirst.size(); ++i) {
    EXPECT_EQ(windows[i]["name"], topFirst[i]);
    EXPECT_FALSE(windows[i]["back_handler"].get<bool>()) << topFirst[i];
    EXPECT_LT(windows[i]["sorting_order"].get<int>(), 10) << "under the HUD strip";
  }
  EXPECT_EQ(j[2]["windows"].size(), windows.size() + 1) << "the back key closed nothing";
}

}  // namespace
}  // namespace pf
