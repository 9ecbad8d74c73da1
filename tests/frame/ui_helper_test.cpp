/*
 * Checks the text helpers of UIHelper against tables of inputs chosen at and around the edges of
 * each range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/ui/ui_helper.hpp"

namespace pf {
namespace {

TEST(UIHelperText, FormatTime) {
  struct Case {
    int seconds;
    bool force;
    const char* expected;
  };
  // Hours appear from 3600 s on or when forced, and they may grow past two digits: 2147483647 =
  // 596523 * 3600 + 14 * 60 + 7. Negative times give "00:00" even when forced.
  const Case cases[] = {
      {-1, false, "00:00"},    {-1, true, "00:00"},         {0, false, "00:00"},
      {59, false, "00:59"},    {61, true, "00:01:01"},      {3599, false, "59:59"},
      {3600, false, "01:00:00"}, {3661, true, "01:01:01"},  {36000, false, "10:00:00"},
      {360000, false, "100:00:00"}, {2147483647, false, "596523:14:07"},
  };
  for (const auto& c : cases) EXPECT_EQ(UIHelper::FormatTime(c.seconds, c.force), c.expected) << c.seconds;
}

TEST(UIHelperText, StarCountThresholds) {
  struct Case {
    float fraction;
    int stars;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Each limit belongs to the higher count. NaN is below no limit, so it falls through to 3.
  const Case cases[] = {{-1, 0},      {0, 0},    {0.3199f, 0}, {0.32f, 1},       {0.7099f, 1}, {0.71f, 2},
                        {0.9899f, 2}, {0.99f, 3}, {5, 3},      {inf, 3},         {-inf, 0},    {std::nanf(""), 3}};
  for (const auto& c : cases) EXPECT_EQ(UIHelper::GetStarCount(c.fraction), c.stars) << c.fraction;
}

// Odd numbers are entrances and even ones exits, with the pair (n + 1) / 2 in whole numbers: 17
// and 18 both give 9. Outside 1 to 18 the name is empty.
TEST(UIHelperText, TeleportSprites) {
  EXPECT_EQ(UIHelper::GetTeleportSprite(1), "tpIn_1");
  EXPECT_EQ(UIHelper::GetTeleportSprite(2), "tpOut_1");
  EXPECT_EQ(UIHelper::GetTeleportSprite(17), "tpIn_9");
  EXPECT_EQ(UIHelper::GetTeleportSprite(18), "tpOut_9");
  EXPECT_EQ(UIHelper::GetTeleportSprite(0), "");
  EXPECT_EQ(UIHelper::GetTeleportSprite(19), "");
}

}  // namespace
}  // namespace pf
