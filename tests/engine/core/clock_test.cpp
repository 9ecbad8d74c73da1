/*
 * Checks the conversions between ISO 8601 text, UnixSeconds and CivilTime: accepted text must give
 * the exact second, refused text must return false, and a time before the epoch must survive the
 * trip to civil fields and back.
 */
#include "engine/clock.hpp"

#include <gtest/gtest.h>

namespace pf {

TEST(ClockTest, Iso8601RoundTripsAndRejectsGarbage) {
  struct Case { const char* text; bool ok; UnixSeconds expected; };
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", true, 0},
      {"2026-12-30T05:33:40Z", true, 1798608820},
      {"2026-12-30T07:33:40+02:00", true, 1798608820},
      {"2026-12-30", true, 1798588800},
      {"2026-13-01", false, 0},
      {"tomorrow", false, 0},
      {"2028-02-29T00:00:00Z", true, 1835395200},  // a leap day exists
      // Dates and offsets that do not exist are refused, never rolled over.
      {"2026-02-29", false, 0},
      {"2026-02-30", false, 0},
      {"2026-04-31T00:00:00Z", false, 0},
      {"2026-12-30T24:00:00Z", false, 0},
      {"2026-12-30T12:00:00+99:99", false, 0},
      {"2026-12-30T12:00:00+15:00", false, 0},
      {"2026-12-30T12:00:00Zjunk", false, 0},
      {"2026-12-30T-1:00:00Z", false, 0},
      {"2026-12-30T 5:00:00Z", false, 0},
      {"2026-12-30junk", false, 0},
  };
  for (const auto& c : cases) {
    // No accepted case expects -1, so a parse that returns true without writing t still fails.
    UnixSeconds t = -1;
    EXPECT_EQ(ParseIso8601(c.text, t), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(t, c.expected) << c.text;
    }
  }
  EXPECT_EQ(FormatIso8601(1798608820), "2026-12-30T05:33:40Z");
}

TEST(ClockTest, CivilWeekdayAndNegativeTimes) {
  EXPECT_EQ(ToCivil(0).weekday, 4);           // Thursday
  EXPECT_EQ(ToCivil(1798608820).weekday, 3);  // 2026-12-30 is a Wednesday
  // One second before the epoch is 23:59:59 on 1969-12-31, so days and hours must round down;
  // truncating toward zero would give hour 0.
  CivilTime before = ToCivil(-1);
  EXPECT_EQ(before.year, 1969);
  EXPECT_EQ(before.hour, 23);
  EXPECT_EQ(FromCivil(before), -1);
}

}  // namespace pf
