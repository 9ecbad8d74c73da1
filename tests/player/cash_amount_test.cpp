/*
 * Checks that cash totals survive the trip to text and back at cent precision, and that malformed
 * text is refused.
 */
#include <gtest/gtest.h>

#include "player/cash_amount.hpp"

namespace pf {
namespace {

TEST(CashAmount, TextAndParseRoundTripInWholeCents) {
  struct Case {
    double dollars;
    const char* text;
  };
  // 9.99f widened to double is slightly below 9.99, so rounding must come before printing; 1.999
  // likewise becomes 2, without trailing zeros.
  for (const Case& c : {Case{0, "0"}, Case{9.99, "9.99"}, Case{10, "10"}, Case{0.5, "0.5"}, Case{0.05, "0.05"},
                        Case{1.999, "2"}, Case{123456.78, "123456.78"}, Case{9.99f, "9.99"}}) {
    EXPECT_EQ(CashText(c.dollars), c.text) << c.dollars;
    EXPECT_EQ(ParseCashText(c.text), RoundToCents(c.dollars)) << c.text;
  }
  EXPECT_EQ(RoundToCents(0.1 + 0.2), 0.3);
}

TEST(CashAmount, OnlyPlainDecimalsParse) {
  for (const char* bad : {"", ".", "1.2.3", "-1", "1e3", "nan", "inf", " 1", "1,5", "12345678901234567"})
    EXPECT_FALSE(ParseCashText(bad)) << bad;
  EXPECT_EQ(ParseCashText(".5"), 0.5);
  EXPECT_EQ(ParseCashText("19."), 19.0);
}

}  // namespace
}  // namespace pf
