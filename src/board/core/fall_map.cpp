/*
 * Works out from a level's cells which cell feeds each one in a fall, the order they fill in, and
 * where each column begins and ends. Entrances are gathered first, so the main walk can link an
 * exit to its entrance wherever the two lie. That walk takes the lowest row first, which makes the
 * fill order run bottom up.
 */
#include "board/core/fall_map.hpp"

#include "board/core/board_rules.hpp"

namespace pf {

void FallMap::Build(const std::vector<CellData>& cells, const BoardBounds& border) {
  auto index = [&](int x, int y) { return border.IndexOf({x, y}); };
  source_.assign(cells.size(), -1);
  columnTop_.assign(cells.size(), 0);
  fillRank_.assign(cells.size(), -1);
  fillOrder_.clear();
  bottoms_.clear();
  plain_ = true;
  std::vector<int> entrance(BoardRules::kMaxTeleportMark + 1, -1);
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].exists && cells[i].teleportKind == 1) entrance[size_t(cells[i].teleportPair)] = int(i);
  for (int y = border.minY; y <= border.maxY; ++y)
    for (int x = border.minX; x <= border.maxX; ++x) {
      int i = index(x, y);
      const CellData& c = cells[size_t(i)];
      if (!c.exists) continue;
      if (c.teleportKind != 0) plain_ = false;
      fillRank_[size_t(i)] = int(fillOrder_.size());
      fillOrder_.push_back(i);
      bool top = true;
      for (int yy = y + 1; yy <= border.maxY && top; ++yy) top = !cells[size_t(index(x, yy))].exists;
      columnTop_[size_t(i)] = top;
      bool bottom = true;
      for (int yy = y - 1; yy >= border.minY && bottom; --yy) bottom = !cells[size_t(index(x, yy))].exists;
      if (bottom) bottoms_.push_back(i);
      // An exit with a known entrance is fed from there and not from the cell above it; one whose
      // pair has no entrance is fed from its column like a plain cell.
      if (c.teleportKind == 2 && entrance[size_t(c.teleportPair)] >= 0) {
        source_[size_t(i)] = entrance[size_t(c.teleportPair)];
        continue;
      }
      // Falls continue across gaps in a column; what enters a teleport leaves at its exit.
      for (int yy = y + 1; yy <= border.maxY; ++yy) {
        const CellData& above = cells[size_t(index(x, yy))];
        if (!above.exists) continue;
        // Directly below an entrance the source stays -1. In a column with cells at rows 2 and 5
        // only, row 2 is fed from row 5.
        if (above.teleportKind != 1) source_[size_t(i)] = index(x, yy);
        break;
      }
    }
}

void FallMap::Clear() {
  bottoms_.clear();
  plain_ = false;
  source_.clear();
  columnTop_.clear();
  fillOrder_.clear();
  fillRank_.clear();
}

}  // namespace pf
