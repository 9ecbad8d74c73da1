/*
 * Turns a piece index into its home cell, its border position and the part of the picture it
 * shows; the constructor gathers these for one piece. Indexes run up each column from the bottom
 * left, so index 10 is column 1, row 2, at home in cell (11, 12). Indexes must lie in 0..63;
 * nothing here checks that.
 */
#include "rewards/jigsaw/puzzle_board_layout.hpp"

namespace pf {

using namespace jigsaw_grid;

PiecePlaceKind PuzzleBoardLayout::KindOf(int index) {
  const int column = index / 8, row = index % 8;
  const bool left = column == 0, right = column == 7, bottom = row == 0, top = row == 7;
  // Corners are tested first, since a corner also passes the tests for its two sides.
  if (left && bottom) return PiecePlaceKind::leftBottom;
  if (right && bottom) return PiecePlaceKind::rightBottom;
  if (left && top) return PiecePlaceKind::leftTop;
  if (right && top) return PiecePlaceKind::rightTop;
  if (left) return PiecePlaceKind::left;
  if (right) return PiecePlaceKind::right;
  if (top) return PiecePlaceKind::top;
  if (bottom) return PiecePlaceKind::bottom;
  return PiecePlaceKind::center;
}

GridCell PuzzleBoardLayout::HomeOf(int index) { return {kFirst + index / 8, kFirst + index % 8}; }

// Index 0 gives {0, 0, 80, 80}, a 64-pixel cell with a 16-pixel margin at the top and right. The
// image centre is then 40 and the cell centre 32, hence the shift of 8. Index 9 has margins all
// round, {48, 48, 96, 96}, and no shift.
PixelRect PuzzleBoardLayout::SourceOf(int index, int& offsetX, int& offsetY) {
  const int x = (index / 8) * kTileSize, y = (index % 8) * kTileSize;
  const int e = kTileEdge, full = kTileSize + 2 * e, side = kTileSize + e, half = e / 2;
  offsetX = offsetY = 0;
  switch (KindOf(index)) {
    case PiecePlaceKind::leftBottom: offsetX = half; offsetY = half; return {x, y, side, side};
    case PiecePlaceKind::rightBottom: offsetX = -half; offsetY = half; return {x - e, y, side, side};
    case PiecePlaceKind::leftTop: offsetX = half; offsetY = -half; return {x, y - e, side, side};
    case PiecePlaceKind::rightTop: offsetX = -half; offsetY = -half; return {x - e, y - e, side, side};
    case PiecePlaceKind::left: offsetX = half; return {x, y - e, side, full};
    case PiecePlaceKind::right: offsetX = -half; return {x - e, y - e, side, full};
    case PiecePlaceKind::top: offsetY = -half; return {x - e, y - e, full, side};
    case PiecePlaceKind::bottom: offsetY = half; return {x - e, y, full, side};
    default: return {x - e, y - e, full, full};
  }
}

PuzzleBoardLayout::PuzzleBoardLayout(int puzzleId_, int index_, int shape_)
    : puzzleId(puzzleId_), index(index_), placeKind(KindOf(index_)), home(HomeOf(index_)), shape(shape_) {
  source = SourceOf(index_, offsetX, offsetY);
}

}  // namespace pf
