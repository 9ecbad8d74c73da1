#include "board/core/group_labeler.hpp"

namespace pf {

// Two passes with union-find: the first joins each cell to its left and lower neighbours of
// the same key, always keeping the lowest cell of a set as its root; the second numbers the
// roots in cell order, so a group's number follows its first cell.
void GroupLabeler::Label(const std::vector<uint8_t>& keys, int width) {
  const int n = int(keys.size());
  labels_.resize(size_t(n));
  parent_.resize(size_t(n));
  sizes_.assign(size_t(n), 0);
  const uint8_t* k = keys.data();
  int* parent = parent_.data();
  auto root = [parent](int i) {
    while (parent[i] != i) {
      parent[i] = parent[parent[i]];
      i = parent[i];
    }
    return i;
  };
  int leftRoot = 0;  // the root the previous cell ended up with
  for (int i = 0, x = 0; i < n; ++i) {
    const uint8_t key = k[i];
    if (key == 0) {
      parent[i] = kNoGroup;
    } else {
      int r = i;
      if (x > 0 && k[i - 1] == key) r = leftRoot;
      if (i >= width && k[i - width] == key) {
        const int below = root(i - width);
        if (r == i) {
          r = below;
        } else if (below != r) {
          // Two runs meet here: the later root joins the earlier one.
          if (below < r) {
            parent[r] = below;
            r = below;
          } else {
            parent[below] = r;
          }
        }
      }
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
    // Every link points to a lower cell, and lower cells already point at their root here.
    // Selects rather than branches: whether a cell starts a group is as random as the board.
    const bool first = p == i;
    const int r = first ? i : parent[p];
    parent[i] = r;
    const int label = first ? groups : labels[r];
    groups += first;
    labels[i] = label;
    ++sizes[label];
  }
  sizes_.resize(size_t(groups));
}

}  // namespace pf
