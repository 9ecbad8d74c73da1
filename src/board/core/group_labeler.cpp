#include "board/core/group_labeler.hpp"

#include <algorithm>

namespace pf {

// Two passes with union-find: the first joins each cell to its left and lower neighbours of
// the same key, always keeping the lowest cell of a set as its root; the second numbers the
// roots in cell order, so a group's number follows its first cell.
//
// Whether a cell matches its neighbours is as random as the board, so both passes choose by
// selects rather than branches: a mispredicted branch for every cell cost more than the work.
void GroupLabeler::Label(const std::vector<uint8_t>& keys, int width) {
  const int n = int(keys.size());
  labels_.resize(size_t(n));
  // One slot past the cells points at itself: a cell without a match looks there.
  parent_.resize(size_t(n) + 1);
  sizes_.assign(size_t(n), 0);
  const uint8_t* k = keys.data();
  int* parent = parent_.data();
  const int none = n;
  parent[none] = none;
  auto root = [parent](int i) {
    while (parent[i] != i) {
      parent[i] = parent[parent[i]];
      i = parent[i];
    }
    return i;
  };
  int leftRoot = none;  // the root the previous cell ended up with
  for (int i = 0, x = 0; i < n; ++i) {
    const uint8_t key = k[i];
    if (key == 0) {
      parent[i] = kNoGroup;
      leftRoot = none;
    } else {
      // Both neighbours read (the cell itself stands in off the edge) and compared together.
      const bool hasLeft = x > 0, hasBelow = i >= width;
      const bool left = hasLeft & (k[hasLeft ? i - 1 : i] == key);
      const bool below = hasBelow & (k[hasBelow ? i - width : i] == key);
      const int l = left ? leftRoot : none;
      const int b = root(below ? i - width : none);
      // Two runs meeting here: the later root joins the earlier one.
      const bool join = left & below & (l != b);
      const int low = std::min(l, b);
      parent[join ? std::max(l, b) : none] = join ? low : none;
      const int r = std::min(i, low);
      parent[i] = r;
      leftRoot = r;
    }
    if (++x == width) x = 0;
  }
  int* labels = labels_.data();
  int* sizes = sizes_.data();
  int groups = 0;
  for (int i = 0; i < n; ++i) {
    const int p = parent[i];
    if (p == kNoGroup) {
      labels[i] = kNoGroup;
      continue;
    }
    // Every link points to a lower cell, and lower cells already point at their root here; a
    // root points at itself, so one step finds it either way.
    const int r = parent[p];
    parent[i] = r;
    labels[i] = groups;  // read back just below when the cell is its own root
    const int label = labels[r];
    groups += r == i;
    labels[i] = label;
    ++sizes[label];
  }
  sizes_.resize(size_t(groups));
}

}  // namespace pf
