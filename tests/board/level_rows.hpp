#pragma once
#include <string>
#include <vector>

#include "board/files/level_file.hpp"
#include "board/item_types.hpp"

namespace pf::test {

// The cells of a board drawn as rows, top first, x from 0, the bottom row at y 0: ' ' no cell,
// '.' an empty cell, y r b g p o cubes; any other letter is handed to `other` with its cell
// (position set) to fill in.
template <class Other>
std::vector<LevelCellData> CellsFromRows(const std::vector<std::string>& rows, Other other) {
  std::vector<LevelCellData> cells;
  const int h = int(rows.size());
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < int(rows[size_t(r)].size()); ++x) {
      const char ch = rows[size_t(r)][size_t(x)];
      if (ch == ' ') continue;
      LevelCellData c;
      c.x = x;
      c.y = h - 1 - r;
      const std::string colours = " yrbgpo";
      if (auto i = colours.find(ch); i != std::string::npos && i > 0) {
        c.kind = int(EItemType::cube);
        c.colour = uint8_t(i);
      } else {
        other(ch, c);
      }
      cells.push_back(c);
    }
  return cells;
}

}  // namespace pf::test
