#include "board/effects/booster_effects.hpp"

#include <array>
#include <cstdlib>

namespace pf::damage {

std::vector<GridPos> BoosterEffects::Rocket(const Board& board, GridPos at, bool vertical) {
  std::vector<GridPos> cells;
  const int n = vertical ? board.Height() : board.Width();
  for (int i = 0; i < n; ++i) {
    const GridPos p = vertical ? GridPos{at.x, i} : GridPos{i, at.y};
    if (board.CellAt(p)) cells.push_back(p);
  }
  return cells;
}

std::vector<GridPos> BoosterEffects::Square(const Board& board, GridPos at, int radius) {
  std::vector<GridPos> cells;
  for (int y = at.y - radius; y <= at.y + radius; ++y) {
    for (int x = at.x - radius; x <= at.x + radius; ++x) {
      if (board.CellAt({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

std::vector<GridPos> BoosterEffects::Cross(const Board& board, GridPos at, int halfWidth) {
  std::vector<GridPos> cells;
  for (int y = 0; y < board.Height(); ++y) {
    for (int x = 0; x < board.Width(); ++x) {
      const bool inRows = std::abs(y - at.y) <= halfWidth;
      const bool inCols = std::abs(x - at.x) <= halfWidth;
      if ((inRows || inCols) && board.CellAt({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

std::vector<GridPos> BoosterEffects::CubesOfColour(const Board& board, EColorType colour) {
  std::vector<GridPos> cells;
  for (const Element& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube && e.colour == colour) cells.push_back({e.gridX, e.gridY});
  }
  return cells;
}

std::vector<GridPos> BoosterEffects::Everything(const Board& board) {
  std::vector<GridPos> cells;
  for (int y = 0; y < board.Height(); ++y) {
    for (int x = 0; x < board.Width(); ++x) {
      if (board.CellAt({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

EColorType BoosterEffects::MostCommonCubeColour(const Board& board) {
  std::array<int, kColorTypeCount> counts{};
  for (const Element& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube && !e.firing && IsCubeColour(e.colour)) {
      ++counts[static_cast<int>(e.colour)];
    }
  }
  int best = 0;
  for (int c = 1; c <= 6; ++c) {
    if (counts[c] > counts[best]) best = c;
  }
  return counts[best] > 0 ? static_cast<EColorType>(best) : EColorType::none;
}

std::string_view BoosterEffects::ComboClass(int balls, int bombs, int rockets) {
  if (balls + bombs + rockets < 2) return {};
  if (balls >= 2) return "doubleBall";
  if (balls == 1 && bombs >= 1) return "colorBall_Bomb";
  if (balls == 1) return "colorBall_Rocket";
  if (bombs >= 2) return "bomb_Bomb";
  if (bombs == 1) return "rocket_Bomb";
  return "rocket_Rocket";
}

}  // namespace pf::damage
