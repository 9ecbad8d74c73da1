/*
 * Checks how the tip window picks its look from the length of the win streak.
 */
#include <gtest/gtest.h>

#include "rewards/streak/push_lv_tip_window_prize.hpp"

namespace pf {
namespace {

TEST(PushLvTip, TheBarShowsTheStageOfTheStreak) {
  struct Case {
    int wins, highlighted, marker;
    float fill;
  };
  // Streaks are held to 0 to 3: -1 looks like 0 and 5 like 3.
  const Case cases[] = {{-1, -1, 0, 0.f}, {0, -1, 0, 0.f}, {1, 0, 1, 0.222f}, {2, 1, 2, 0.537f}, {3, 2, 3, 1.f}, {5, 2, 3, 1.f}};
  for (const Case& c : cases) {
    const auto look = PushLvTipWindow_Prize::LookFor(c.wins);
    EXPECT_EQ(look.highlighted, c.highlighted) << c.wins;
    EXPECT_EQ(look.marker, c.marker) << c.wins;
    EXPECT_FLOAT_EQ(look.fill, c.fill) << c.wins;
  }
}

}  // namespace
}  // namespace pf
