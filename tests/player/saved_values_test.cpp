/*
 * Pins down which texts the saved-value parsers accept as a date, a day number or a whole number,
 * and that other texts yield no value rather than a guess.
 */
#include <gtest/gtest.h>

#include "player/saved_values.hpp"

namespace pf {
namespace {

TEST(SavedValues, OneDateReaderTakesIsoAndOlderLocaleTexts) {
  const UnixSeconds at = FromCivil({2026, 12, 30, 5, 33, 40});
  // 30 cannot be a month, so both slash orders read the same; 06:33:40+01:00 is moved back an hour
  // to UTC.
  for (const char* text : {"2026-12-30T05:33:40Z", "2026-12-30 05:33:40", "2026-12-30T06:33:40+01:00",
                           "2026/12/30 05:33:40", "12/30/2026 05:33:40", "30/12/2026 05:33:40", "30.12.2026 05:33:40",
                           "2026-12-30T05:33:40Z\n"}) {
    auto t = ParseDateText(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(*t, at) << text;
  }
  EXPECT_EQ(ParseDateText("2026/12/30"), FromCivil({2026, 12, 30}));
  EXPECT_EQ(ParseDateText("2024-02-29"), FromCivil({2024, 2, 29}));
  // Rejected are days the calendar lacks, trailing words, mixed separators and a year before 1970.
  for (const char* text : {"", "yesterday", "13/45/2026", "2026/13/01", "2026-02-30", "2025-02-29T00:00:00Z",
                           "31/04/2026", "2026/12/30 25:00", "2026/12/30 05:33:40 junk", "30.12-2026", "1/1/1969"})
    EXPECT_FALSE(ParseDateText(text)) << text;
  // Whole days since 1970-01-01, with the time of day dropped.
  EXPECT_EQ(ParseDayNumber("2026-12-30"), FromCivil({2026, 12, 30}) / 86400);
  EXPECT_EQ(ParseDayNumber("30.12.2026 23:59"), FromCivil({2026, 12, 30}) / 86400);
}

// A whole number in a table field: padded with spaces (and a line's \r), signed, at the edges of
// int; anything else in the field is no number.
TEST(SavedValues, WholeNumbersAndWhatIsNotOne) {
  // The literal 2147483648 does not fit an int, so the lowest value is spelled -2147483647 - 1.
  const struct {
    const char* text;
    std::optional<int> want;
  } cases[] = {
      {"7", 7},          {"007", 7},         {" 42\t\r", 42},         {"123456789", 123456789},
      {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1}, {"-5", -5},
      {"2147483648", std::nullopt},          {"+5", std::nullopt},   {"", std::nullopt},
      {" ", std::nullopt}, {"4x", std::nullopt}, {"1 2", std::nullopt}, {"1.5", std::nullopt},
      {"\r5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeInt(c.text), c.want) << "\"" << c.text << "\"";
}

}  // namespace
}  // namespace pf
