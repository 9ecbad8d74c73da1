#include "board/core/group_labeler.hpp"

#include <cstring>

namespace pf {

namespace {

// Sixteen cells at once, in the compiler's own vectors: one instruction each on x86-64.
using Cells16 = uint8_t __attribute__((vector_size(16)));

inline Cells16 Load16(const uint8_t* p) {
  Cells16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Store16(uint8_t* p, Cells16 v) { std::memcpy(p, &v, sizeof v); }
inline Cells16 Min16(Cells16 a, Cells16 b) { return a < b ? a : b; }
inline bool Any16(Cells16 v) {
  uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  return (half[0] | half[1]) != 0;
}

}  // namespace

const uint8_t* GroupLabeler::Spread(int n, int width) {
  constexpr size_t kRow = kSpreadBuffer;
  if (spread_.empty()) spread_.assign(2 * kRow + 6 * 256, kSpreadNone);
  uint8_t* const masks = spread_.data() + 2 * kRow;
  uint8_t* const left = masks;
  uint8_t* const right = masks + 256;
  uint8_t* const down = masks + 2 * 256;
  uint8_t* const up = masks + 3 * 256;
  // By cell, for this width: 255 where a cell has a neighbour to the left (to the right).
  uint8_t* const hasLeft = masks + 4 * 256;
  uint8_t* const hasRight = masks + 5 * 256;
  if (columnsWidth_ != width) {
    for (int i = 0; i < 256; ++i) {
      hasLeft[i] = i % width > 0 ? 255 : 0;
      hasRight[i] = i % width + 1 < width ? 255 : 0;
    }
    columnsWidth_ = width;
  }
  uint8_t* const k = keys_.data() + kPad;
  // Keys past the board read as none: a larger board may have left its own there.
  std::memset(k + n, 0, size_t(std::max(width, 16)));
  uint8_t* a = spread_.data() + kPad;
  uint8_t* b = spread_.data() + kRow + kPad;
  // Each neighbour's mask is 0 where it is in the cell's group and 255 where not, so a label
  // or'ed with it is itself or 255, which no minimum takes. Off the board is never in a group:
  // the rows below and above read keys 0, the sides by the column marks. Whole vectors of 16
  // cells: the cells past the board are in no group and stay so.
  const int cells = (n + 15) & ~15;
  Cells16 number{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int i = 0; i < cells; i += 16, number += 16) {
    const Cells16 key = Load16(k + i);
    const Cells16 grouped = Cells16(key != 0);
    Store16(left + i, ~(grouped & Load16(hasLeft + i) & Cells16(Load16(k + i - 1) == key)));
    Store16(right + i, ~(grouped & Load16(hasRight + i) & Cells16(Load16(k + i + 1) == key)));
    Store16(down + i, ~(grouped & Cells16(Load16(k + i - width) == key)));
    Store16(up + i, ~(grouped & Cells16(Load16(k + i + width) == key)));
    Store16(a + i, number | ~grouped);
  }
  // A step takes each cell's lowest label in one pass from one row into the other; a group's
  // first cell's label has reached all of it once a step changes nothing.
  for (;;) {
    Cells16 changed{};
    for (int i = 0; i < cells; i += 16) {
      const Cells16 was = Load16(a + i);
      Cells16 v = Min16(was, Load16(a + i - 1) | Load16(left + i));
      v = Min16(v, Load16(a + i + 1) | Load16(right + i));
      v = Min16(v, Load16(a + i - width) | Load16(down + i));
      v = Min16(v, Load16(a + i + width) | Load16(up + i));
      changed |= v ^ was;
      Store16(b + i, v);
    }
    std::swap(a, b);
    if (!Any16(changed)) break;
  }
  // Each first cell's group size; the no-group label sized 0.
  int* count = count_.data();
  std::fill(count, count + n, 0);
  for (int i = 0; i < n; ++i) ++count[a[i]];
  count[kSpreadNone] = 0;
  return a;
}

void GroupLabeler::Number() const {
  // First cells in cell order: each group's number is the count of first cells before its own.
  const int n = int(labels_.size());
  const int* lab = labels_.data();
  const int* count = count_.data();
  int* parent = parent_.data();
  int* sizes = sizes_.data();
  int groups = 0;
  for (int i = 0; i < n; ++i) {
    parent[i] = groups;
    sizes[groups] = count[i];
    groups += int(lab[i] == i);
  }
  groups_ = groups;
  parent[kSpreadNone] = groups;
  sizes[groups] = 0;
  numbered_ = true;
}

// Every link points to a lower label, so by the time a label is reached the one it points at
// already holds its group's number: one step numbers it. parent_ is left holding the numbers.
void GroupLabeler::Resolve(int runs) {
  int* parent = parent_.data();
  const int* count = count_.data();
  int* sizes = sizes_.data();  // room for a group a label
  int groups = 0;
  for (int p = 0; p < runs; ++p) {
    if (parent[p] == p) {
      parent[p] = groups;
      sizes[groups++] = count[p];
    } else {
      const int g = parent[parent[p]];
      parent[p] = g;
      sizes[g] += count[p];
    }
  }
  groups_ = groups;
}

}  // namespace pf
