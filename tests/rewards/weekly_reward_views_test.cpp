#include <gtest/gtest.h>

#include <cmath>

#include "rewards/endless_treasure/endless_treasure_effects.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_window.hpp"

namespace pf {
namespace {

TEST(EndlessTreasureViews, CountDownAndPayAmountFollowTheirRules) {
  struct Count {
    int seconds;
    const char* text;
  };
  for (const Count c : {Count{90000, "1d 1h"}, Count{2 * 86400 + 3600, "2d 1h"}, Count{86400, "24:00:00"}, Count{-1, "00:00"}})
    EXPECT_EQ(EndlessTreasureProWindow::CountDownText(c.seconds), c.text) << c.seconds;
  struct Pay {
    float cash;
    int amount;
  };
  for (const Pay p : {Pay{4.99f, 5}, Pay{0.5f, 0}, Pay{2.5f, 2}, Pay{3.5f, 4}, Pay{0, 0}})
    EXPECT_EQ(EndlessTreasureProWindow::PayAmount(p.cash), p.amount) << p.cash;
}

TEST(EndlessTreasureViews, TheLockFliesUpRightThenFalls) {
  const Vec2 p0{0, 0};
  struct Point {
    float t, x, y;
  };
  for (const Point p : {Point{0, 0, 0}, Point{0.5f, 150, -50}, Point{2.f / 9, 300.f * 2 / 9, 88.89f}, Point{1, 300, -1000}}) {
    const Vec2 at = EndlessTreasureLockDrop::CurvePoint(p0, p.t);
    EXPECT_NEAR(at.x, p.x, 0.05f) << p.t;
    EXPECT_NEAR(at.y, p.y, 0.05f) << p.t;
  }
  float highest = 0;
  for (int i = 0; i <= 900; ++i) highest = std::max(highest, EndlessTreasureLockDrop::CurvePoint(p0, i / 900.f).y);
  EXPECT_NEAR(highest, 88.9f, 0.1f);
  EXPECT_NEAR(EndlessTreasureLockDrop::Duration(), 0.918f, 0.001f);
}

}  // namespace
}  // namespace pf
