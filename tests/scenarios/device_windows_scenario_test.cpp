#include <gtest/gtest.h>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(DeviceWindowsScenario, LevelStartOpensTheFlightAndDeviceWindowsInOrderAndBackPassesThemBy) {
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
  ASSERT_EQ(windows.size(), topFirst.size() + 4) << windows;
  // The goal and power flights land on the HUD and fly over it.
  EXPECT_EQ(windows[0]["name"], "ItemCollectWindow");
  EXPECT_EQ(windows[1]["name"], "BigRocketPowerCollectWindow");
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(windows[i]["back_handler"].get<bool>());
  // The HUD lies over the devices and takes the back key, which does nothing while no quit screen exists.
  const auto& hud = windows[2];
  EXPECT_EQ(hud["name"], "GameWindow");
  EXPECT_TRUE(hud["back_handler"].get<bool>());
  EXPECT_GT(windows[1]["sorting_order"].get<int>(), hud["sorting_order"].get<int>());
  // Events' "+N" tips show under the HUD, over the devices.
  EXPECT_EQ(windows[3]["name"], "AchievementTipWindow");
  EXPECT_FALSE(windows[3]["back_handler"].get<bool>());
  for (std::size_t i = 0; i < topFirst.size(); ++i) {
    EXPECT_EQ(windows[i + 4]["name"], topFirst[i]);
    EXPECT_FALSE(windows[i + 4]["back_handler"].get<bool>()) << topFirst[i];
    EXPECT_LT(windows[i + 4]["sorting_order"].get<int>(), windows[3]["sorting_order"].get<int>()) << "under the tips";
  }
  EXPECT_EQ(j[2]["windows"], j[1]["windows"]) << "the back key closed nothing";
}

}  // namespace
}  // namespace pf
