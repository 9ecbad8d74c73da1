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
  void Label(const std::vector<uint8_t>& keys, int width);

  // The group of a cell, or kNoGroup for a key 0; groups are numbered in row-major order of
  // their first cell.
  int GroupOf(int cell) const { return labels_[size_t(cell)]; }
  int SizeOf(int group) const { return sizes_[size_t(group)]; }
  int GroupCount() const { return int(sizes_.size()); }
  int CellCount() const { return int(labels_.size()); }

 private:
  std::vector<int> labels_;
  std::vector<int> sizes_;
  std::vector<int> parent_;
};

}  // namespace pf
