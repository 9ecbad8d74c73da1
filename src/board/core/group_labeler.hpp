#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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
  // The same with each cell's key asked of keyOf(cell) once, in cell order, and grouped(cell,
  // size) told every grouped cell's group size at the end: the board labels straight from its
  // cells, without passes that copy the keys out first or read the labels back.
  template <typename KeyOf, typename Grouped>
  void Label(int cells, int width, KeyOf keyOf, Grouped grouped);

  // The group of a cell, or kNoGroup for a key 0; groups are numbered in row-major order of
  // their first cell.
  int GroupOf(int cell) const { return labels_[size_t(cell)]; }
  int SizeOf(int group) const { return sizes_[size_t(group)]; }
  int GroupCount() const { return int(sizes_.size()); }
  int CellCount() const { return int(labels_.size()); }

 private:
  void Resolve(int runs);

  std::vector<uint8_t> keys_;
  std::vector<int> labels_;
  std::vector<int> sizes_;
  std::vector<int> parent_;  // by provisional label
  std::vector<int> count_;   // cells by provisional label
};

// One sweep hands out provisional labels in cell order, a cell taking its left or lower
// neighbour's label when its key matches; where two labels meet, the later one's set joins the
// earlier one's, so every set's root is its lowest label and that label's first cell is the
// group's first cell. Resolve then numbers the roots in label order, the same as cell order.
template <typename KeyOf, typename Grouped>
void GroupLabeler::Label(int n, int width, KeyOf keyOf, Grouped grouped) {
  keys_.resize(size_t(n));
  labels_.resize(size_t(n));
  // At most one new label a cell.
  if (parent_.size() < size_t(n)) {
    parent_.resize(size_t(n));
    count_.resize(size_t(n));
  }
  uint8_t* k = keys_.data();
  int* lab = labels_.data();
  int* parent = parent_.data();
  int* count = count_.data();
  auto root = [parent](int p) {
    while (parent[p] != p) p = parent[p] = parent[parent[p]];
    return p;
  };
  int runs = 0;
  for (int i = 0, x = 0; i < n; ++i) {
    const uint8_t key = keyOf(i);
    k[i] = key;
    int l = kNoGroup;
    if (key != 0) {
      const bool left = x > 0 && k[i - 1] == key;
      const bool below = i >= width && k[i - width] == key;
      if (left) {
        l = lab[i - 1];
        if (below) {
          // Two runs meeting here: the later root joins the earlier one.
          const int a = root(l), b = root(lab[i - width]);
          if (a < b) parent[b] = a;
          else if (b < a) parent[a] = b;
        }
      } else if (below) {
        l = lab[i - width];
      } else {
        l = runs++;
        parent[l] = l;
        count[l] = 0;
      }
      ++count[l];
    }
    lab[i] = l;
    if (++x == width) x = 0;
  }
  Resolve(runs);
  const int* sizes = sizes_.data();
  for (int i = 0; i < n; ++i)
    if (const int l = lab[i]; l != kNoGroup) {
      const int g = parent[l];
      lab[i] = g;
      grouped(i, sizes[g]);
    }
}

}  // namespace pf
