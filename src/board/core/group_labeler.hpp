#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <type_traits>
#include <vector>

#include "board/core/branch_free.hpp"

namespace pf {

// Labels the 4-connected runs of equal keys on a row-major grid in one sweep. Its buffers are
// kept from call to call, so a board relabelled after every move allocates nothing once warm.
class GroupLabeler {
 public:
  static constexpr int kNoGroup = -1;

  // keys[cell]: what a cell groups by; 0 joins no group. width > 0, keys.size() a multiple of it.
  void Label(const std::vector<uint8_t>& keys, int width) {
    const uint8_t* k = keys.data();
    Label(int(keys.size()), width, [k](int i) { return k[i]; }, [](int, int) {});
  }
  // The same with each cell's key asked of keyOf(cell) once, in cell order, and sized(cell,
  // size) told at the end every cell's group size, 0 for a cell in no group: the board labels
  // straight from its cells, without a pass that reads the labels back.
  template <typename KeyOf, typename Sized>
  void Label(int cells, int width, KeyOf keyOf, Sized sized);

  // The group of a cell, or kNoGroup for a key 0; groups are numbered in row-major order of
  // their first cell.
  int GroupOf(int cell) const {
    const int g = parent_[size_t(labels_[size_t(cell)])];
    return g < groups_ ? g : kNoGroup;
  }
  int SizeOf(int group) const { return sizes_[size_t(group)]; }
  int GroupCount() const { return groups_; }
  int CellCount() const { return int(labels_.size()); }

 private:
  void Resolve(int runs);

  std::vector<uint8_t> keys_;
  std::vector<int> labels_;  // provisional: parent_ turns them into groups
  std::vector<int> sizes_;   // by group, the first groups_ of them, then a 0
  std::vector<int> parent_;  // by provisional label; one past the cells' labels for no group
  std::vector<int> count_;   // cells by provisional label
  int groups_ = 0;
};

// One sweep hands out provisional labels in cell order, a cell taking its left or lower
// neighbour's label when its key matches; where two labels meet, the later one's set joins the
// earlier one's, so every set's root is its lowest label and that label's first cell is the
// group's first cell. Resolve then numbers the roots in label order, the same as cell order,
// and leaves every label's group in parent_: the labels themselves are never rewritten. A cell
// in no group takes a label of its own, whose group is one past the last with size 0, so the
// last pass reads every cell's size alike.
template <typename KeyOf, typename Sized>
void GroupLabeler::Label(int n, int width, KeyOf keyOf, Sized sized) {
  keys_.resize(size_t(n));
  labels_.resize(size_t(n));
  // At most one new label a cell, and the one for no group.
  if (parent_.size() < size_t(n) + 1) {
    parent_.resize(size_t(n) + 1);
    count_.resize(size_t(n) + 1);
    sizes_.resize(size_t(n) + 1);
  }
  const int none = n;
  uint8_t* k = keys_.data();
  int* lab = labels_.data();
  int* parent = parent_.data();
  int* count = count_.data();
  auto root = [parent](int p) {
    while (parent[p] != p) p = parent[p] = parent[parent[p]];
    return p;
  };
  // The keys first, in a loop of their own: their reads branch predictably, and the sweep
  // below keeps its values in registers.
  for (int i = 0; i < n; ++i) k[i] = keyOf(i);
  // Every label's slots set up front in one fill the compiler vectorises, not a store each
  // cell in the sweep; the none label counts the cells in no group, which nothing reads.
  std::iota(parent, parent + n, 0);
  std::fill(count, count + n + 1, 0);
  int runs = 0;
  // Row by row, the bottom row apart: it has nothing below. The left neighbour's key and label
  // ride along in locals.
  auto sweepRow = [&](int row, auto hasBelow) {
    uint8_t leftKey = 0;
    int leftLabel = none;
    // The row below one width back, read only where there is one: two pointers and an index
    // leave the sweep's values room in registers.
    const int end = row + width;
    for (int i = row; i < end; ++i) {
      const uint8_t key = k[i];
      // Neighbours' colours match as often as a coin lands, so the label is picked without a
      // branch: a fresh one, else the lower neighbour's, else the left one's, by conditional
      // moves (a plain ternary the compiler may turn back into a branch).
      const bool grouped = key != 0;
      const bool left = grouped & (leftKey == key);
      const bool below = hasBelow ? grouped & (k[i - width] == key) : false;
      const int belowLabel = hasBelow ? lab[i - width] : 0;
      int l = Select(grouped, runs, none);
      l = Select(below, belowLabel, l);
      l = Select(left, leftLabel, l);
      ++count[l];
      runs += int(grouped & !left & !below);
      // Two runs meeting here: the later root joins the earlier one.
      // One test, rarely true: apart, the compiler asks the labels first, which is a coin toss.
      if (Opaque(int(left & below & (leftLabel != belowLabel)))) [[unlikely]] {
        const int a = root(leftLabel), b = root(belowLabel);
        if (a < b) parent[b] = a;
        else if (b < a) parent[a] = b;
      }
      lab[i] = l;
      leftKey = key;
      leftLabel = l;
    }
  };
  if (n > 0) sweepRow(0, std::false_type{});
  for (int row = width; row < n; row += width) sweepRow(row, std::true_type{});
  Resolve(runs);
  int* sizes = sizes_.data();
  parent[none] = groups_;
  sizes[groups_] = 0;
  for (int i = 0; i < n; ++i) sized(i, sizes[parent[lab[i]]]);
}

}  // namespace pf
