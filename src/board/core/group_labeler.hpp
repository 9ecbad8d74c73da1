#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

// Counts the 4-connected groups of equal keys on a row-major grid and writes each grouped
// cell's element its group size. It keeps what the last count saw of every cell, so a count
// after a move floods only the groups a changed cell touches: a group whose cells and their
// neighbours all read as before is still the same group, with the same sizes on its elements.
class GroupLabeler {
 public:
  static constexpr int kNoGroup = -1;

  // Board: uint8_t Key(cell) (0 joins no group); int Element(cell), asked only of a keyed cell;
  // int& Size(element), the size a keyed cell's element holds; void Clear(element), for an
  // element a keyed cell held last time (it may since have gone: Clear checks).
  // Anything may have changed since the last count, sizes written by others included: a cell
  // whose key, element or element's size differs from last time counts as changed.
  template <typename Board>
  void Count(int cells, int width, Board& board);

  // The group of a cell at the last count, kNoGroup for a key 0. A group's number is its first
  // cell in row-major order, so numbers rise in the order a row-major scan meets the groups.
  int GroupOf(int cell) const {
    if (cell < 0 || cell >= cells_) return kNoGroup;
    return group_[size_t(Padded(cell))];
  }
  int CellCount() const { return cells_; }

 private:
  // The grid is kept with a 0 column at the right and a 0 row below and above: every cell has
  // four neighbours to read, and the padding joins nothing.
  int Padded(int cell) const { return cell + cell / width_ + width_ + 1; }
  template <typename Board>
  void Resize(int cells, int width, Board& board);
  template <typename Board>
  void Flood(int start, Board& board);

  int cells_ = 0;
  int width_ = 0;  // 0: nothing counted yet
  uint32_t stamp_ = 0;
  // By padded cell, as the last count left them.
  std::vector<uint8_t> key_;
  std::vector<int> element_;
  std::vector<int> size_;
  std::vector<int> group_;
  std::vector<uint32_t> seen_;  // == stamp_: flooded in this count
  std::vector<int> changed_;    // padded cells whose key, element or size moved
  std::vector<int> members_;    // the group being flooded
};

template <typename Board>
void GroupLabeler::Resize(int cells, int width, Board& board) {
  // The old board's sized elements go back to 0 first, as a count would have left them.
  if (width_ > 0)
    for (size_t p = 0; p < key_.size(); ++p)
      if (key_[p] != 0) board.Clear(element_[p]);
  cells_ = cells;
  width_ = width;
  const size_t padded = size_t(cells / width + 2) * size_t(width + 1);
  key_.assign(padded, 0);
  element_.assign(padded, -1);
  size_.assign(padded, 0);
  group_.assign(padded, kNoGroup);
  seen_.assign(padded, 0);
  stamp_ = 0;
  members_.resize(padded);
  changed_.reserve(padded);
}

template <typename Board>
void GroupLabeler::Flood(int start, Board& board) {
  const int w = width_ + 1;
  const uint8_t* key = key_.data();
  uint32_t* seen = seen_.data();
  int* members = members_.data();
  const uint8_t k = key[start];
  const uint32_t stamp = stamp_;
  seen[start] = stamp;
  members[0] = start;
  int count = 1;
  int first = start;
  for (int m = 0; m < count; ++m) {
    const int p = members[m];
    if (p < first) first = p;
    for (const int q : {p - 1, p + 1, p - w, p + w})
      if (key[q] == k && seen[q] != stamp) {
        seen[q] = stamp;
        members[count++] = q;
      }
  }
  const int group = first - first / w - width_;  // back to an unpadded cell
  int* size = size_.data();
  int* groupOf = group_.data();
  const int* element = element_.data();
  for (int m = 0; m < count; ++m) {
    const int p = members[m];
    size[p] = count;
    groupOf[p] = group;
    board.Size(element[p]) = count;
  }
}

template <typename Board>
void GroupLabeler::Count(int cells, int width, Board& board) {
  const bool fresh = width != width_ || cells != cells_;
  if (fresh) Resize(cells, width, board);
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    stamp_ = 1;
  }
  // Read every cell, keeping the ones that changed. A changed cell's old element loses its size
  // now, before any group writes one: the element may have moved into a group.
  const int w = width + 1;
  uint8_t* key = key_.data();
  int* element = element_.data();
  int* size = size_.data();
  int* groupOf = group_.data();
  changed_.resize(size_t(cells));
  int* changed = changed_.data();
  int changedCount = 0;
  for (int p = w, cell = 0; cell < cells; ++p) {
    for (const int end = cell + width; cell < end; ++cell, ++p) {
      const uint8_t k = board.Key(cell);
      const uint8_t was = key[p];
      int e = -1;
      if (k != 0) {
        e = board.Element(cell);
        if (k == was && e == element[p] && board.Size(e) == size[p]) continue;
      } else if (was == 0) {
        continue;
      }
      if (was != 0) board.Clear(element[p]);
      key[p] = k;
      element[p] = e;
      size[p] = 0;
      groupOf[p] = kNoGroup;
      changed[changedCount++] = p;
    }
  }
  // Every group that changed holds a changed cell or touches one. With most of the board
  // changed, every keyed cell seeds instead: the same groups, without the neighbour checks.
  if (fresh || changedCount * 2 > cells) {
    for (int p = w, cell = 0; cell < cells; ++p)
      for (const int end = cell + width; cell < end; ++cell, ++p)
        if (key[p] != 0 && seen_[size_t(p)] != stamp_) Flood(p, board);
  } else {
    for (int c = 0; c < changedCount; ++c) {
      const int p = changed[c];
      for (const int q : {p, p - 1, p + 1, p - w, p + w})
        if (key[q] != 0 && seen_[size_t(q)] != stamp_) Flood(q, board);
    }
  }
}

}  // namespace pf
