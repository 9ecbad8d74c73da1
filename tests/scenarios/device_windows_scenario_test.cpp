#include <gtest/gtest.h>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(DeviceWindowsScenario, LevelStartOpensTheFiveInOrderUnderTheHudAndBackPassesThemBy) {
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
  // The goal dialog shows over everything at the start and swallows the back key.
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows[0]["name"], "MissionTargetWindow");
  EXPECT_TRUE(windows[0]["back_handler"].get<bool>());
  windows.erase(windows.begin());
  ASSERT_EQ(windows.size(), topFirst.size() + 1) << windows;
  // The HUD lies over them and takes the back key, which does nothing while no quit screen exists.
  EXPECT_EQ(windows[0]["name"], "GameWindow");
  EXPECT_TRUE(windows[0]["back_handler"].get<bool>());
  for (std::size_t i = 0; i < topFirst.size(); ++i) {
    EXPECT_EQ(windows[i + 1]["name"], topFirst[i]);
    EXPECT_FALSE(windows[i + 1]["back_handler"].get<bool>()) << topFirst[i];
    EXPECT_LT(windows[i + 1]["sorting_order"].get<int>(), windows[0]["sorting_order"].get<int>()) << "under the HUD";
  }
  EXPECT_EQ(j[2]["windows"], j[1]["windows"]) << "the back key closed nothing";
}

}  // namespace
}  // namespace pf
