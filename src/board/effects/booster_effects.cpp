#include "board/effects/booster_effects.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "board/damage/damage_board.hpp"

namespace pf::damage {
namespace {

// Every existing cell of the board, row by row from the bottom, that passes keep, into out.
template <typename Keep>
void CellsWhere(const DamageBoard& board, Keep keep, std::vector<GridPos>& out) {
  out.clear();
  const BoardBounds& b = board.mBorder();
  // One allocation for a fresh list, however many cells it takes.
  out.reserve(size_t(std::max(0, b.Width())) * size_t(std::max(0, b.Height())));
  for (int y = b.minY; y <= b.maxY; ++y) {
    for (int x = b.minX; x <= b.maxX; ++x) {
      if (keep(x, y) && board.GetCell({x, y})) out.push_back({x, y});
    }
  }
}

template <typename Keep>
std::vector<GridPos> CellsWhere(const DamageBoard& board, Keep keep) {
  std::vector<GridPos> cells;
  CellsWhere(board, keep, cells);
  return cells;
}

}  // namespace

void BoosterEffects::Rocket(const DamageBoard& board, GridPos at, bool vertical, std::vector<GridPos>& out) {
  CellsWhere(board, [&](int x, int y) { return vertical ? x == at.x : y == at.y; }, out);
}

void BoosterEffects::Square(const DamageBoard& board, GridPos at, int radius, std::vector<GridPos>& out) {
  CellsWhere(board, [&](int x, int y) { return std::abs(x - at.x) <= radius && std::abs(y - at.y) <= radius; }, out);
}

void BoosterEffects::CubesOfColour(const DamageBoard& board, EColorType colour, std::vector<GridPos>& out) {
  out.clear();
  for (const ElementData& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube && e.colour == colour) out.push_back(e.Pos());
  }
}

std::vector<GridPos> BoosterEffects::Square(const DamageBoard& board, GridPos at, int radius) {
  std::vector<GridPos> cells;
  Square(board, at, radius, cells);
  return cells;
}

std::vector<GridPos> BoosterEffects::Cross(const DamageBoard& board, GridPos at, int halfWidth) {
  return CellsWhere(board,
                    [&](int x, int y) { return std::abs(y - at.y) <= halfWidth || std::abs(x - at.x) <= halfWidth; });
}

std::vector<GridPos> BoosterEffects::CubesOfColour(const DamageBoard& board, EColorType colour) {
  std::vector<GridPos> cells;
  CubesOfColour(board, colour, cells);
  return cells;
}

std::vector<GridPos> BoosterEffects::Everything(const DamageBoard& board) {
  return CellsWhere(board, [](int, int) { return true; });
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
