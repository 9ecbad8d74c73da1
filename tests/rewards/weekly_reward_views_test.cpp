/*
 * Checks the text, rounding and curve rules behind the endless treasure and month sign views by
 * calling their helpers directly, with no window opened. Each test feeds in plain numbers or a
 * prize and compares the result with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rewards/endless_treasure/endless_treasure_effects.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_window.hpp"
#include "rewards/week_sign/month_sign_day.hpp"
#include "rewards/week_sign/month_sign_window.hpp"

namespace pf {
namespace {

TEST(EndlessTreasureViews, CountDownAndPayAmountFollowTheirRules) {
  struct Count {
    int seconds;
    const char* text;
  };
  // The day form starts above one full day: 90000 s is 86400 + 3600, "1d 1h", while exactly 86400
  // stays "24:00:00". Negative time shows as zero.
  for (const Count c : {Count{90000, "1d 1h"}, Count{2 * 86400 + 3600, "2d 1h"}, Count{86400, "24:00:00"}, Count{-1, "00:00"}})
    EXPECT_EQ(EndlessTreasureProWindow::CountDownText(c.seconds), c.text) << c.seconds;
  struct Pay {
    float cash;
    int amount;
  };
  // Halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4.
  for (const Pay p : {Pay{4.99f, 5}, Pay{0.5f, 0}, Pay{2.5f, 2}, Pay{3.5f, 4}, Pay{0, 0}})
    EXPECT_EQ(EndlessTreasureProWindow::PayAmount(p.cash), p.amount) << p.cash;
}

TEST(EndlessTreasureViews, TheLockFliesUpRightThenFalls) {
  const Vec2 p0{0, 0};
  struct Point {
    float t, x, y;
  };
  // The points fit x = 300t and y = 800t - 1800t², with positive y upwards. The slope 800 - 3600t
  // is zero at t = 2/9, where y peaks at 88.89.
  for (const Point p : {Point{0, 0, 0}, Point{0.5f, 150, -50}, Point{2.f / 9, 300.f * 2 / 9, 88.89f}, Point{1, 300, -1000}}) {
    const Vec2 at = EndlessTreasureLockDrop::CurvePoint(p0, p.t);
    EXPECT_NEAR(at.x, p.x, 0.05f) << p.t;
    EXPECT_NEAR(at.y, p.y, 0.05f) << p.t;
  }
  float highest = 0;
  // Steps of 1/900 land on the peak exactly, at i = 200.
  for (int i = 0; i <= 900; ++i) highest = std::max(highest, EndlessTreasureLockDrop::CurvePoint(p0, i / 900.f).y);
  EXPECT_NEAR(highest, 88.9f, 0.1f);
  EXPECT_NEAR(EndlessTreasureLockDrop::Duration(), 0.918f, 0.001f);
}

TEST(MonthSignViews, RowItemsAndRewardRecordsNameTheirCounts) {
  WeekSignPrize p;
  p.infiniteMinutes = 30;
  auto items = MonthSignDay::ListItems(p);
  ASSERT_EQ(items.texts.size(), 1u);
  EXPECT_EQ(items.icons[0], "qox_heart_Infinite");
  EXPECT_EQ(items.texts[0], "\u00d730m");
  // The same 1440 minutes read differently: the row stays in hours, the record moves up to days.
  p.infiniteMinutes = 1440;
  EXPECT_EQ(MonthSignDay::ListItems(p).texts[0], "\u00d724h");
  auto records = MonthSignWindow::PrizeItems(p);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Text, "1D");

  struct Minutes {
    int minutes, count;
    const char* text;
  };
  // Count is in the unit shown and is cut, not rounded: 1439 / 60 gives 23 hours.
  for (const Minutes m : {Minutes{45, 45, "45m"}, Minutes{60, 1, "1H"}, Minutes{1439, 23, "23H"}, Minutes{2880, 2, "2D"}}) {
    WeekSignPrize q;
    q.infiniteMinutes = m.minutes;
    const auto r = MonthSignWindow::PrizeItems(q);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Count, m.count) << m.minutes;
    EXPECT_EQ(r[0].Text, m.text) << m.minutes;
  }
  WeekSignPrize paid;
  // The two coin fields must stay separate records, not merge into one of 150.
  paid.coins = paid.extraCoins = 75;
  const auto coins = MonthSignWindow::PrizeItems(paid);
  ASSERT_EQ(coins.size(), 2u) << "two coin records of 75";
  EXPECT_EQ(coins[1].Count, 75);
  EXPECT_TRUE(MonthSignWindow::PrizeItems(WeekSignPrize{}).empty());
  MonthSignDay day;
  // The day is counted from 0 but its text key from 1.
  day.day = 2;
  EXPECT_EQ(day.GetDayTextKey(), "MonthSignDayText_3");
}

TEST(MonthSignViews, DaysLeftRoundUp) {
  struct Case {
    int seconds, days;
  };
  // A started day counts as whole, so 86401 s gives 2; the -1 of a week that is over gives 0.
  for (const Case c : {Case{-1, 0}, Case{1, 1}, Case{86400, 1}, Case{86401, 2}, Case{static_cast<int>(1.2 * 86400), 2}})
    EXPECT_EQ(MonthSignWindow::DaysLeft(c.seconds), c.days) << c.seconds;
}

}  // namespace
}  // namespace pf
