#pragma once
#include "board/core/grid_pos.hpp"

namespace pf {

// The four cells next to a cell, for the board's searches.
inline constexpr GridPos kNeighbours[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
inline GridPos Add(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace pf
