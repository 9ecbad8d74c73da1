/*
 * Works out which cells a booster reaches, which cube colour is most common and what a combination
 * is called, without changing the board. The line, square and cross shapes go through one walk
 * that clips an area to the border and keeps the existing cells. The colour queries scan the
 * element list instead. The variants that return a list suit a single use, while those with an out
 * parameter refill the caller's list.
 */
#include "board/effects/booster_effects.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "board/damage/damage_board.hpp"

namespace pf::damage {
namespace {

// Every existing cell of the board inside `area`, row by row from the bottom, that passes keep,
// into out. Only the part of the area on the board is walked: a rocket's line or a bomb's
// square asks about its own cells, not the whole board's.
template <typename Keep>
void CellsWhere(const DamageBoard& board, BoardBounds area, Keep keep, std::vector<GridPos>& out) {
  out.clear();
  const BoardBounds& b = board.mBorder();
  // One allocation for a fresh list, however many cells it takes.
  out.reserve(size_t(std::max(0, b.Width())) * size_t(std::max(0, b.Height())));
  // Clipping can leave min above max, as for an origin off the board; the loops then do not run
  // and the list stays empty.
  const int minX = std::max(area.minX, b.minX), maxX = std::min(area.maxX, b.maxX);
  const int minY = std::max(area.minY, b.minY), maxY = std::min(area.maxY, b.maxY);
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      // The cheap shape test goes first, so cells outside the shape cost no board lookup.
      if (keep(x, y) && board.GetCell({x, y})) out.push_back({x, y});
    }
  }
}

template <typename Keep>
std::vector<GridPos> CellsWhere(const DamageBoard& board, Keep keep) {
  std::vector<GridPos> cells;
  CellsWhere(board, board.mBorder(), keep, cells);
  return cells;
}

}  // namespace

void BoosterEffects::Rocket(const DamageBoard& board, GridPos at, bool vertical, std::vector<GridPos>& out) {
  BoardBounds line = board.mBorder();
  // Only the axis across the line is narrowed: a vertical rocket at x = 3 gets minX = maxX = 3 and
  // keeps the border's full height.
  if (vertical) line.minX = line.maxX = at.x;
  else line.minY = line.maxY = at.y;
  CellsWhere(board, line, [](int, int) { return true; }, out);
}

void BoosterEffects::Square(const DamageBoard& board, GridPos at, int radius, std::vector<GridPos>& out) {
  // May reach past the border: radius 2 at (1, 1) spans -1 to 3, and on a board starting at 0 the
  // walk keeps 0 to 3, at most 16 cells.
  const BoardBounds square{at.x - radius, at.x + radius, at.y - radius, at.y + radius};
  CellsWhere(board, square, [](int, int) { return true; }, out);
}

void BoosterEffects::CubesOfColour(const DamageBoard& board, EColorType colour, std::vector<GridPos>& out) {
  out.clear();
  for (const ElementData& e : board.Elements()) {
    // Cells come in element order, not row by row, and cubes already firing are included, unlike
    // in MostCommonCubeColour.
    if (e.alive && e.kind == EItemType::cube && e.colour == colour) out.push_back(e.Pos());
  }
}

std::vector<GridPos> BoosterEffects::Square(const DamageBoard& board, GridPos at, int radius) {
  std::vector<GridPos> cells;
  Square(board, at, radius, cells);
  return cells;
}

std::vector<GridPos> BoosterEffects::Cross(const DamageBoard& board, GridPos at, int halfWidth) {
  // One test per cell lists the crossing only once: halfWidth 1 in the middle of a full 9 x 9
  // board gives 27 + 27 - 9 = 45 cells.
  return CellsWhere(board,
                    [&](int x, int y) { return std::abs(y - at.y) <= halfWidth || std::abs(x - at.x) <= halfWidth; });
}

std::vector<GridPos> BoosterEffects::CubesOfColour(const DamageBoard& board, EColorType colour) {
  std::vector<GridPos> cells;
  CubesOfColour(board, colour, cells);
  return cells;
}

EColorType BoosterEffects::MostCommonCubeColour(const DamageBoard& board) {
  std::array<int, kColorTypeCount> counts{};
  for (const ElementData& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube && !e.firing && IsCubeColour(e.colour)) {
      ++counts[static_cast<size_t>(e.colour)];
    }
  }
  size_t best = 0;
  for (size_t c = 1; c <= 6; ++c) {
    // Strictly greater keeps the earlier colour on a tie: five cubes each of colours 2 and 4 give
    // 2.
    if (counts[c] > counts[best]) best = c;
  }
  return counts[best] > 0 ? static_cast<EColorType>(best) : EColorType::none;
}

std::string_view BoosterEffects::ComboClass(int balls, int bombs, int rockets) {
  // The strongest pair names the whole combination, so the order of the tests matters: one ball,
  // one bomb and one rocket give "colorBall_Bomb", and one bomb with two rockets gives
  // "rocket_Bomb".
  if (balls + bombs + rockets < 2) return {};
  if (balls >= 2) return "doubleBall";
  if (balls == 1 && bombs >= 1) return "colorBall_Bomb";
  if (balls == 1) return "colorBall_Rocket";
  if (bombs >= 2) return "bomb_Bomb";
  if (bombs == 1) return "rocket_Bomb";
  return "rocket_Rocket";
}

}  // namespace pf::damage
