#pragma once
#include <cstdint>

namespace pf {

// A board cell: x is the column (growing right), y the row (growing up).
struct GridPos {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const GridPos&, const GridPos&) = default;
};

// The used area of a level, inclusive.
struct BoardBounds {
  int32_t minX = 0;
  int32_t maxX = -1;
  int32_t minY = 0;
  int32_t maxY = -1;
  bool Contains(GridPos p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  int32_t Width() const { return maxX - minX + 1; }
  int32_t Height() const { return maxY - minY + 1; }
  // Row-major index of a cell inside, bottom row first; -1 outside.
  int32_t IndexOf(GridPos p) const { return Contains(p) ? (p.y - minY) * Width() + (p.x - minX) : -1; }
};

}  // namespace pf
