// The map's refresh on entry: every feature manager's row, always in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map_refresh_table.hpp"

namespace pf {
namespace {

// The table is static and the tests fill it with lambdas that refer to their own local vectors.
// Without the reset in TearDown() those would stay behind with dangling references.
struct RefreshTableTest : ::testing::Test {
  void SetUp() override { MapRefreshTable::ResetForTest(); }
  void TearDown() override { MapRefreshTable::ResetForTest(); }
};

// A row's number is its index plus one. rfind(text, 0) can match at position 0 alone, so comparing
// it with 0 tests for a prefix.
TEST_F(RefreshTableTest, FiftyFourRowsInTheirFixedOrder) {
  const auto& rows = MapRefreshTable::Rows();
  ASSERT_EQ(rows.size(), 54u);
  for (int i = 0; i < 54; ++i) EXPECT_EQ(rows[i].number, i + 1);
  struct Case {
    int number;
    const char* starts;
  };
  for (const Case c : {Case{1, "SevenDayManager."}, Case{18, "PiggyBankManager."}, Case{31, "PassManager."},
                       Case{43, "FreeBoosterBeforeManager."}, Case{45, "BuyLiveAdsManager."},
                       Case{54, "NewYear2024WindowManager."}})
    EXPECT_EQ(std::string(rows[c.number - 1].managers).rfind(c.starts, 0), 0u) << c.number;
}

TEST_F(RefreshTableTest, FilledRowsRunTopToBottomWhateverOrderTheyWereFilledIn) {
  std::vector<int> ran;
  for (int n : {45, 2, 54, 43}) MapRefreshTable::Fill(n, [&ran, n] { ran.push_back(n); });
  // Row numbers run from 1 to 54, so 0 and 55 lie just outside. Filling them must neither run
  // anything nor add to the filled rows.
  MapRefreshTable::Fill(0, [&ran] { ran.push_back(0); });
  MapRefreshTable::Fill(55, [&ran] { ran.push_back(55); });
  MapRefreshTable::RunAll();
  EXPECT_EQ(ran, (std::vector<int>{2, 43, 45, 54}));
  EXPECT_EQ(MapRefreshTable::FilledRows(), (std::vector<int>{2, 43, 45, 54}));
}

}  // namespace
}  // namespace pf
