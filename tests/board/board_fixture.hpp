#pragma once
#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_texts.hpp"
#include "board/level_rows.hpp"

namespace pf::test {

// Rows top first, x from 0, the bottom row at y 0: '.' empty cell, ' ' no cell, y r b g p o
// cubes, R/C horizontal/vertical rocket, B bomb, c a colour ball (red), digits a teleport mark.
inline LevelFile MakeLevel(const std::vector<std::string>& rows, std::string targets = "cube,red,5,\n",
                           std::string drops = "cube,yellow,1,100,\ncube,blue,1,100,\n", int moves = 10) {
  LevelFile f;
  f.cells = CellsFromRows(rows, [](char ch, LevelCellData& c) {
    if (ch == 'R' || ch == 'C') {
      c.kind = int(EItemType::rocket);
      c.rocketType = ch == 'R' ? 0 : 1;
    } else if (ch == 'B') {
      c.kind = int(EItemType::bomb);
    } else if (ch == 'c') {
      c.kind = int(EItemType::colorBall);
      c.colour = uint8_t(EColorType::red);
    } else if (ch >= '1' && ch <= '9') {
      c.teleport = uint8_t(ch - '0');
    }
  });
  f.targetText = std::move(targets);
  f.dropText = std::move(drops);
  f.moves = moves;
  f.scores = {1000, 1000, 1000};
  return f;
}

// The board as rows again (top first), elements by the same letters, '.' empty, ' ' no cell.
inline std::vector<std::string> Rows(const GamePlay& g) {
  std::vector<std::string> rows;
  const BoardBounds& b = g.mBorder();
  for (int y = b.maxY; y >= b.minY; --y) {
    std::string row;
    for (int x = b.minX; x <= b.maxX; ++x) {
      const CellData* c = g.GetCell({x, y});
      const ElementData* e = g.ElementOnCell({x, y});
      if (!c) row += ' ';
      else if (!e) row += '.';
      else if (e->kind == EItemType::cube) row += " yrbgpo"[size_t(e->colour)];
      else if (e->kind == EItemType::rocket) row += e->rocketDir == ERocketType::vertical ? 'C' : 'R';
      else if (e->kind == EItemType::bomb) row += 'B';
      else if (e->kind == EItemType::colorBall) row += 'c';
      else row += '?';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace pf::test
