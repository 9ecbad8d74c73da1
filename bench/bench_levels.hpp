#pragma once
#include <cstdint>
#include <string>

#include "board/files/level_file.hpp"
#include "board/item_types.hpp"

namespace pf::bench {

// A full 9 x 11 board of cubes from (originX, originY), each coloured by colour(x, y), with
// moves and drops enough for any run and the goals given.
template <class Colour>
LevelFile FullCubeBoard(int originX, int originY, Colour colour, std::string targets) {
  LevelFile f;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 11; ++y) {
      LevelCellData c;
      c.x = originX + x;
      c.y = originY + y;
      c.kind = int(EItemType::cube);
      c.colour = colour(x, y);
      f.cells.push_back(c);
    }
  f.targetText = std::move(targets);
  f.dropText = "cube,yellow,1,100,\ncube,red,1,100,\ncube,blue,1,100,\ncube,green,1,100,\n";
  f.moves = 99;
  f.scores = {5000, 5000, 5000};
  return f;
}

}  // namespace pf::bench
