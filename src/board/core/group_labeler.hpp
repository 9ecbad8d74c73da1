#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <type_traits>
#include <vector>

#include "board/core/branch_free.hpp"

namespace pf {

// Labels the 4-connected runs of equal keys on a row-major grid: by spreading on boards of up to
// kSpreadCells cells, by one sweep on larger ones. Its buffers are kept from call to call, so a
// board relabelled after every move allocates nothing once warm.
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
    if (!numbered_) Number();
    const int g = parent_[size_t(labels_[size_t(cell)])];
    return g < groups_ ? g : kNoGroup;
  }
  int SizeOf(int group) const {
    if (!numbered_) Number();
    return sizes_[size_t(group)];
  }
  int GroupCount() const {
    if (!numbered_) Number();
    return groups_;
  }
  int CellCount() const { return int(labels_.size()); }

 private:
  // A board of up to this many cells (every stock level) is labelled by spreading: each cell
  // takes the lowest label among itself and its same-key neighbours, all cells at once, until
  // nothing changes, so each group ends up labelled by its first cell. The labels are bytes
  // (255 for no group), sixteen cells an instruction, with no branch on the board's colours.
  // Larger boards take the sweep below, whose time does not grow with a group's length.
  static constexpr int kSpreadCells = 254;
  static constexpr uint8_t kSpreadNone = 255;
  // Room either side of the byte rows for a neighbour a row away: a row is at most 254 cells.
  static constexpr int kPad = 256;
  static constexpr size_t kSpreadBuffer = size_t(kPad) + 256 + size_t(kPad);
  // Labels the keys at keys_ + kPad; returns each cell's label, its group's first cell or
  // kSpreadNone, with count_ holding the cells of each first cell's group.
  const uint8_t* Spread(int n, int width);
  // The spread's groups numbered, when first asked: the board itself only needs the sizes.
  void Number() const;
  void Resolve(int runs);

  std::vector<uint8_t> keys_;
  std::vector<uint8_t> spread_;  // the two label rows, padded, the neighbours' and the columns' masks
  int columnsWidth_ = 0;          // the width the columns' masks are for
  std::vector<int> labels_;  // provisional: parent_ turns them into groups
  mutable std::vector<int> sizes_;   // by group, the first groups_ of them, then a 0
  mutable std::vector<int> parent_;  // by provisional label; one past the cells' labels for no group
  std::vector<int> count_;           // cells by provisional label
  mutable int groups_ = 0;
  mutable bool numbered_ = true;
};

// Above kSpreadCells: one sweep hands out provisional labels in cell order, a cell taking its
// left or lower neighbour's label when its key matches; where two labels meet, the later one's
// set joins the earlier one's, so every set's root is its lowest label and that label's first
// cell is the group's first cell. Resolve then numbers the roots in label order, the same as
// cell order, and leaves every label's group in parent_: the labels themselves are never
// rewritten. A cell in no group takes a label of its own, whose group is one past the last with
// size 0, so the last pass reads every cell's size alike.
template <typename KeyOf, typename Sized>
void GroupLabeler::Label(int n, int width, KeyOf keyOf, Sized sized) {
  labels_.resize(size_t(n));
  // At most one new label a cell, and the one for no group; the spread's labels run to 255.
  if (parent_.size() < std::max<size_t>(size_t(n) + 1, 256)) {
    parent_.resize(std::max<size_t>(size_t(n) + 1, 256));
    count_.resize(parent_.size());
    sizes_.resize(parent_.size());
  }
  keys_.resize(std::max(keys_.size(), std::max(kSpreadBuffer, size_t(kPad) + size_t(n))));
  uint8_t* k = keys_.data() + kPad;
  // The keys first, in a loop of their own: their reads branch predictably, and the labelling
  // below keeps its values in registers.
  for (int i = 0; i < n; ++i) k[i] = keyOf(i);
  int* lab = labels_.data();
  // An empty board (no width either) has nothing to spread.
  if (n > 0 && n <= kSpreadCells) {
    const uint8_t* spread = Spread(n, width);
    const int* count = count_.data();
    for (int i = 0; i < n; ++i) {
      const uint8_t l = spread[i];
      lab[i] = l;
      sized(i, count[l]);
    }
    numbered_ = false;
    return;
  }
  const int none = n;
  int* parent = parent_.data();
  int* count = count_.data();
  auto root = [parent](int p) {
    while (parent[p] != p) p = parent[p] = parent[parent[p]];
    return p;
  };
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
  numbered_ = true;
  int* sizes = sizes_.data();
  parent[none] = groups_;
  sizes[groups_] = 0;
  for (int i = 0; i < n; ++i) sized(i, sizes[parent[lab[i]]]);
}

}  // namespace pf
