#pragma once
#include <string>

namespace pf {

// The board grid of the jigsaw: 30 x 30 cells, the picture on columns and rows 10..17.
namespace jigsaw_grid {
inline constexpr int kTileSize = 64;   // cell size in board units and picture pixels
inline constexpr int kTileEdge = 16;   // tab margin around a piece
inline constexpr float kContentScale = 1.277f;
inline constexpr int kGridSize = 30;
inline constexpr int kFirst = 10, kLast = 17;
inline constexpr int kPieceCount = 64;
inline constexpr int kPictureSize = 512;
inline constexpr int kShapeCount = 64;  // PieceShape values; 64 is autoMax
inline bool InPicture(int column, int row) { return column >= kFirst && column <= kLast && row >= kFirst && row <= kLast; }
}  // namespace jigsaw_grid

struct GridCell {
  int column = -1, row = -1;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

enum class PiecePlaceKind { leftBottom, rightBottom, leftTop, rightTop, left, right, top, bottom, center, autoMax };
enum class PieceTipState { noTip, toTip, hasTip };

// A pixel rectangle of the picture, counted from its bottom-left pixel.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where one piece belongs, where it lies now and which part of the picture it shows. Board
// positions are in board units with y up, relative to the centre of cell (10, 10).
class PuzzleBoardLayout {
 public:
  PuzzleBoardLayout(int puzzleId, int index, int shape);

  static PiecePlaceKind KindOf(int index);
  static GridCell HomeOf(int index);
  // The picture part of a piece (it reaches a tab margin past every inner edge) and how far the
  // image sits from the cell centre so the cell part stays centred.
  static PixelRect SourceOf(int index, int& offsetX, int& offsetY);
  static float BoardX(int column) { return float((column - jigsaw_grid::kFirst) * jigsaw_grid::kTileSize); }
  static float BoardY(int row) { return float((row - jigsaw_grid::kFirst) * jigsaw_grid::kTileSize); }

  float LocalX() const { return BoardX(current.column); }
  float LocalY() const { return BoardY(current.row); }
  bool IsHome() const { return current == home; }
  bool IsPlaced() const { return !(current == GridCell{}); }

  int puzzleId = 0;
  int index = 0;
  PiecePlaceKind placeKind = PiecePlaceKind::autoMax;
  GridCell current;
  GridCell home;
  int offsetX = 0, offsetY = 0;
  PixelRect source;
  int shape = jigsaw_grid::kShapeCount;
  bool inTray = true;
  int group = -1;
  PieceTipState tipState = PieceTipState::noTip;
};

}  // namespace pf
