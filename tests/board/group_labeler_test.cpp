#include "board/core/group_labeler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf {
namespace {

// Rows of equal width, one character per cell; '.' joins no group.
std::vector<uint8_t> Keys(const std::vector<std::string>& rows) {
  std::vector<uint8_t> keys;
  for (const auto& r : rows)
    for (char ch : r) keys.push_back(ch == '.' ? 0 : uint8_t(ch));
  return keys;
}

// Each cell's group size, '.' for none, as rows again.
std::vector<std::string> Sizes(const GroupLabeler& l, const std::vector<std::string>& rows) {
  std::vector<std::string> out;
  int cell = 0;
  for (const auto& r : rows) {
    std::string s;
    for (size_t i = 0; i < r.size(); ++i, ++cell) {
      const int g = l.GroupOf(cell);
      s += g == GroupLabeler::kNoGroup ? '.' : char('0' + l.SizeOf(g));
    }
    out.push_back(s);
  }
  return out;
}

TEST(GroupLabeler, SizesFollowFourNeighbourRunsOfOneKey) {
  struct Case {
    std::vector<std::string> rows, sizes;
    int groups;
  };
  const Case cases[] = {
      // A run ending on a row's last cell does not join the next row's first cell.
      {{"aab", "bba"}, {"221", "221"}, 4},
      // Diagonals do not join; keys 0 split a run.
      {{"ab", "ba"}, {"11", "11"}, 4},
      {{"a.a", "aaa"}, {"5.5", "555"}, 1},
      // A snake and a ring with another key inside it.
      {{"aaa", "aba", "aaa"}, {"888", "818", "888"}, 2},
      // Runs that meet only further on: the earlier ones all join the first.
      {{"a.a.a", "aaaaa"}, {"8.8.8", "88888"}, 1},
      {{"b.a.a", "bbaba", "aaaaa"}, {"3.9.9", "33919", "99999"}, 3},
      {{"abcd"}, {"1111"}, 4},
      {{"a", "a", "b"}, {"2", "2", "1"}, 2},
      {{"..", ".."}, {"..", ".."}, 0},
  };
  GroupLabeler l;
  for (const Case& c : cases) {
    l.Label(Keys(c.rows), int(c.rows[0].size()));
    EXPECT_EQ(Sizes(l, c.rows), c.sizes) << c.rows[0];
    EXPECT_EQ(l.GroupCount(), c.groups) << c.rows[0];
  }
}

TEST(GroupLabeler, GroupsAreNumberedByTheirFirstCellAndRelabellingForgetsThePast) {
  GroupLabeler l;
  l.Label(Keys({"abb", "aab"}), 3);
  EXPECT_EQ(l.GroupOf(0), 0);
  EXPECT_EQ(l.GroupOf(1), 1);
  EXPECT_EQ(l.GroupOf(4), 0);
  EXPECT_EQ(l.GroupOf(5), 1);
  // A smaller board afterwards keeps nothing of the larger one.
  l.Label(Keys({"a.", ".a"}), 2);
  EXPECT_EQ(l.GroupCount(), 2);
  EXPECT_EQ(l.GroupOf(1), GroupLabeler::kNoGroup);
  EXPECT_EQ(l.GroupOf(3), 1);
}

}  // namespace
}  // namespace pf
