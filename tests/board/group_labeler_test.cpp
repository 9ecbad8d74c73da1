#include "board/core/group_labeler.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pf {
namespace {

// A grid of keys with an element on every cell (at first the cell's own index) and a size
// slot for each element, as the labeler sees a board.
struct Grid {
  int width = 0;
  std::vector<uint8_t> keys;
  std::vector<int> element;
  std::vector<int> sizes;

  // Rows of equal width, one character per cell; '.' joins no group.
  explicit Grid(const std::vector<std::string>& rows) : width(int(rows[0].size())) { Set(rows); }
  void Set(const std::vector<std::string>& rows) {
    keys.clear();
    for (const auto& r : rows)
      for (char ch : r) keys.push_back(ch == '.' ? 0 : uint8_t(ch));
    if (element.size() != keys.size()) {
      element.resize(keys.size());
      for (size_t i = 0; i < keys.size(); ++i) element[i] = int(i);
      sizes.assign(keys.size(), 0);
    }
  }
  uint8_t Key(int i) const { return keys[size_t(i)]; }
  int Element(int i) const { return element[size_t(i)]; }
  int& Size(int e) { return sizes[size_t(e)]; }
  void Clear(int e) {
    if (e >= 0 && e < int(sizes.size())) sizes[size_t(e)] = 0;
  }
  void Count(GroupLabeler& l) { l.Count(int(keys.size()), width, *this); }

  // Each cell's element's size, '.' for a cell in no group, as rows again.
  std::vector<std::string> Sizes() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % size_t(width) == 0) out.emplace_back();
      out.back() += keys[i] == 0 ? '.' : char('0' + sizes[size_t(element[i])]);
    }
    return out;
  }
};

// What a count must leave, found by a plain flood from each cell: empty when the labeler and
// the grid's sizes agree, else the first cell off.
std::string CompareWithFlood(const Grid& g, const GroupLabeler& l) {
  const int n = int(g.keys.size()), w = g.width;
  std::vector<int> first(size_t(n), GroupLabeler::kNoGroup), size(size_t(n), 0);
  for (int s = 0; s < n; ++s) {
    if (g.keys[size_t(s)] == 0 || first[size_t(s)] != GroupLabeler::kNoGroup) continue;
    std::vector<int> todo{s}, group;
    first[size_t(s)] = s;
    while (!todo.empty()) {
      const int p = todo.back();
      todo.pop_back();
      group.push_back(p);
      const int x = p % w;
      for (const int q : {x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, p - w, p + w})
        if (q >= 0 && q < n && g.keys[size_t(q)] == g.keys[size_t(s)] && first[size_t(q)] == GroupLabeler::kNoGroup) {
          first[size_t(q)] = s;
          todo.push_back(q);
        }
    }
    for (int p : group) size[size_t(p)] = int(group.size());
  }
  std::vector<bool> grouped(g.sizes.size(), false);
  for (int i = 0; i < n; ++i) {
    const std::string at = "cell " + std::to_string(i);
    if (l.GroupOf(i) != first[size_t(i)])
      return at + " group " + std::to_string(l.GroupOf(i)) + ", flood " + std::to_string(first[size_t(i)]);
    if (g.keys[size_t(i)] == 0) continue;
    const int e = g.element[size_t(i)];
    grouped[size_t(e)] = true;
    if (g.sizes[size_t(e)] != size[size_t(i)])
      return at + " size " + std::to_string(g.sizes[size_t(e)]) + ", flood " + std::to_string(size[size_t(i)]);
  }
  for (size_t e = 0; e < g.sizes.size(); ++e)
    if (!grouped[e] && g.sizes[e] != 0) return "element " + std::to_string(e) + " in no group kept a size";
  return "";
}

TEST(GroupLabeler, SizesFollowFourNeighbourRunsOfOneKey) {
  struct Case {
    std::vector<std::string> rows, sizes;
  };
  const Case cases[] = {
      // A run ending on a row's last cell does not join the next row's first cell.
      {{"aab", "bba"}, {"221", "221"}},
      // Diagonals do not join; keys 0 split a run.
      {{"ab", "ba"}, {"11", "11"}},
      {{"a.a", "aaa"}, {"5.5", "555"}},
      // A snake and a ring with another key inside it.
      {{"aaa", "aba", "aaa"}, {"888", "818", "888"}},
      {{"b.a.a", "bbaba", "aaaaa"}, {"3.9.9", "33919", "99999"}},
      {{"abcd"}, {"1111"}},
      {{"a", "a", "b"}, {"2", "2", "1"}},
      {{"..", ".."}, {"..", ".."}},
  };
  for (const Case& c : cases) {
    GroupLabeler l;
    Grid g(c.rows);
    g.Count(l);
    EXPECT_EQ(g.Sizes(), c.sizes) << c.rows[0];
    EXPECT_EQ(CompareWithFlood(g, l), "") << c.rows[0];
  }
}

TEST(GroupLabeler, GroupsAreNumberedByTheirFirstCellAndANewBoardForgetsThePast) {
  GroupLabeler l;
  Grid g({"abb", "aab"});
  g.Count(l);
  EXPECT_EQ(l.GroupOf(0), 0);
  EXPECT_EQ(l.GroupOf(1), 1);
  EXPECT_EQ(l.GroupOf(4), 0);
  EXPECT_EQ(l.GroupOf(5), 1);
  // A smaller board afterwards keeps nothing of the larger one, and the larger one's
  // elements lose their sizes.
  Grid small({"a.", ".a"});
  small.sizes.assign(6, 0);
  small.sizes[5] = 3;  // as the first board left element 5
  l.Count(4, 2, small);
  EXPECT_EQ(l.GroupOf(1), GroupLabeler::kNoGroup);
  EXPECT_EQ(l.GroupOf(3), 3);
  EXPECT_EQ(l.GroupOf(4), GroupLabeler::kNoGroup);
  EXPECT_EQ(small.sizes[5], 0);
}

// Counts after changes on the same labeler: each must come out as a fresh count would.
TEST(GroupLabeler, ACountAfterChangesMatchesAFreshOne) {
  GroupLabeler l;
  Grid g({"aaaaa", "bbbbb", "aacaa"});
  g.Count(l);
  // One cell splits a row: the far ends touch no changed cell but shrink.
  g.Set({"aabaa", "bbbbb", "aacaa"});
  g.Count(l);
  EXPECT_EQ(g.Sizes(), (std::vector<std::string>{"22622", "66666", "22122"}));
  // ... and joins the two bottom runs far from the rows they merge into.
  g.Set({"aabaa", "bbbbb", "aaaaa"});
  g.Count(l);
  EXPECT_EQ(CompareWithFlood(g, l), "");
  EXPECT_EQ(l.GroupOf(14), 10);
  // Two elements swap cells under the same keys: both get their sizes, wherever they were.
  std::swap(g.element[0], g.element[11]);
  g.Count(l);
  EXPECT_EQ(CompareWithFlood(g, l), "");
  // A size cleared by someone else on a group nothing else touched is written again.
  g.sizes[size_t(g.element[7])] = 0;
  g.Count(l);
  EXPECT_EQ(CompareWithFlood(g, l), "");
  // An element gone from the board (a new one on its cell) loses its size.
  g.sizes.push_back(0);
  const int gone = g.element[12];
  g.element[12] = int(g.sizes.size()) - 1;
  g.Count(l);
  EXPECT_EQ(CompareWithFlood(g, l), "");
  EXPECT_EQ(g.sizes[size_t(gone)], 0);
}

// Random boards of few keys, changed a few cells at a time or much of the board at once, with
// elements moving between cells and sizes cleared from outside.
TEST(GroupLabeler, RandomChangesMatchAFreshFlood) {
  std::mt19937 rng(7);
  for (const int width : {1, 3, 9}) {
    GroupLabeler l;
    const int n = width * 7;
    Grid g({std::string(size_t(width), '.')});
    g.keys.assign(size_t(n), 0);
    g.element.resize(size_t(n));
    for (int i = 0; i < n; ++i) g.element[size_t(i)] = i;
    g.sizes.assign(size_t(n) * 2, 0);  // room for elements that leave the board
    for (int step = 0; step < 400; ++step) {
      const int changes = step % 25 == 0 ? n : int(rng() % 4) + 1;
      for (int c = 0; c < changes; ++c) {
        const size_t i = rng() % size_t(n);
        switch (rng() % 4) {
          case 0: g.keys[i] = uint8_t(rng() % 4); break;  // 0 joins nothing
          case 1: std::swap(g.element[i], g.element[rng() % size_t(n)]); break;
          case 2: g.sizes[size_t(g.element[i])] = 0; break;
          default: {
            // A new element on the cell; the old one leaves the board.
            const size_t spare = size_t(n) + rng() % size_t(n);
            bool used = false;
            for (int e : g.element) used = used || e == int(spare);
            if (!used) {
              g.element[i] = int(spare);
              g.keys[i] = uint8_t(rng() % 4);
            }
          }
        }
      }
      g.Count(l);
      ASSERT_EQ(CompareWithFlood(g, l), "") << "width " << width << " step " << step;
    }
  }
}

}  // namespace
}  // namespace pf
