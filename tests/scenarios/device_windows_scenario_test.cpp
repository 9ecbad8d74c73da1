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
  // The goal and power flights land on the HUD and fly above it; the devices fly under it.
  const std::vector<std::string> topFirst = {"ItemCollectWindow",     "BigRocketPowerCollectWindow",
                                             "BallLauncherWindow",    "RocketBoxWindow",
                                             "BalloonLauncherWindow", "BubbleCannonWindow",
                                             "BreadDropWindow"};
  const auto& windows = j[1]["windows"];
  ASSERT_EQ(windows.size(), topFirst.size()) << windows;
  for (std::size_t i = 0; i < topFirst.size(); ++i) {
    EXPECT_EQ(windows[i]["name"], topFirst[i]);
    EXPECT_FALSE(windows[i]["back_handler"].get<bool>()) << topFirst[i];
    if (i < 2) {
      EXPECT_GT(windows[i]["sorting_order"].get<int>(), 10) << "over the HUD strip";
    } else {
      EXPECT_LT(windows[i]["sorting_order"].get<int>(), 10) << "under the HUD strip";
    }
  }
  EXPECT_EQ(j[2]["windows"], windows);
}

}  // namespace
}  // namespace pf
