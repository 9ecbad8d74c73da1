#pragma once
#include <array>
#include <string>

namespace pf::puzzle_shapes {

inline constexpr int kTableCount = 10;
// Shape table `table` (0..9): the shape of each piece by piece index.
const std::array<int, 64>& Table(int table);
// The outline name of a shape ("center_vava"); empty for autoMax or a value out of range.
const std::string& Name(int shape);
// The edge letters of a shape, top, right, bottom, left ("ffvv"); empty out of range.
std::string Edges(int shape);

}  // namespace pf::puzzle_shapes
