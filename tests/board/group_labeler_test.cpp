#include "board/core/group_labeler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
  // A board of one key, then a wider, lower one keyed alike in its top row only: the keys and
  // labels left above that row are the first board's.
  l.Label(std::vector<uint8_t>(240, 'a'), 16);
  std::vector<uint8_t> top(100, 0);
  std::fill(top.begin() + 80, top.end(), uint8_t('a'));
  l.Label(top, 20);
  EXPECT_EQ(l.GroupCount(), 1);
  EXPECT_EQ(l.GroupOf(99), 0);
  EXPECT_EQ(l.SizeOf(0), 20);
  // And an empty board, which has no width either.
  l.Label({}, 0);
  EXPECT_EQ(l.GroupCount(), 0);
}

// A flood fill from each cell not yet seen, in cell order: each cell's group number and size.
struct Reference {
  std::vector<int> group, size;
  int groups = 0;
};
Reference FloodFill(const std::vector<uint8_t>& keys, int width) {
  const int n = int(keys.size());
  Reference r{std::vector<int>(size_t(n), GroupLabeler::kNoGroup), std::vector<int>(size_t(n), 0), 0};
  for (int start = 0; start < n; ++start) {
    if (keys[size_t(start)] == 0 || r.group[size_t(start)] != GroupLabeler::kNoGroup) continue;
    std::vector<int> members{start};
    r.group[size_t(start)] = r.groups;
    for (size_t m = 0; m < members.size(); ++m) {
      const int i = members[m], x = i % width;
      for (const int j : {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, i - width, i + width}) {
        if (j < 0 || j >= n || keys[size_t(j)] != keys[size_t(start)] || r.group[size_t(j)] != GroupLabeler::kNoGroup)
          continue;
        r.group[size_t(j)] = r.groups;
        members.push_back(j);
      }
    }
    for (const int i : members) r.size[size_t(i)] = int(members.size());
    ++r.groups;
  }
  return r;
}

// Boards either side of the size where the labelling changes method, one labeler for all in
// turn (a larger board's keys left behind must not leak into a smaller one), few colours so
// groups grow long, against the flood fill.
TEST(GroupLabeler, MatchesAFloodFillOnBoardsOfEverySize) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{9, 11}, {16, 16}, {9, 11}, {254, 1}, {1, 254}, {255, 1}, {17, 15}, {1, 1},
                          {3, 84}, {100, 3}, {9, 9}, {16, 15}, {20, 5}};
  GroupLabeler l;
  uint32_t seed = 11;
  for (int colours : {2, 4}) {
    for (const Shape& shape : shapes) {
      std::vector<uint8_t> keys(size_t(shape.width * shape.height));
      for (auto& k : keys) {
        seed = seed * 1103515245u + 12345u;
        k = uint8_t((seed >> 16) % uint32_t(colours + 1));  // 0: in no group
      }
      const Reference want = FloodFill(keys, shape.width);
      std::vector<int> sized(keys.size(), -1);
      const uint8_t* k = keys.data();
      l.Label(int(keys.size()), shape.width, [k](int i) { return k[i]; }, [&](int i, int size) { sized[size_t(i)] = size; });
      const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
      ASSERT_EQ(l.GroupCount(), want.groups) << at;
      for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(l.GroupOf(int(i)), want.group[i]) << at << " cell " << i;
        ASSERT_EQ(sized[i], want.size[i]) << at << " cell " << i;
        if (want.group[i] != GroupLabeler::kNoGroup) {
          ASSERT_EQ(l.SizeOf(want.group[i]), want.size[i]) << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pf
