#pragma once
#include <functional>
#include <optional>

#include "engine/render/renderer.hpp"

namespace pf {

// What a "+N" tip shows: the icon kinds of the board-side collectors.
enum class CollectTipKind {
  none = 0,
  rocket = 1,
  bomb = 2,
  colorBall = 3,
  doubleBall = 4,
  mvoes = 5,
  star_3 = 6,
  winAtFirst = 7,
  rocket_Rocket = 8,
  rocket_Bomb = 9,
  bomb_Bomb = 10,
  colorBall_Rocket = 11,
  colorBall_Bomb = 12,
  bell = 13,
  zoo_target = 14,
  cube_yellow = 15,
  cube_red = 16,
  cube_blue = 17,
  cube_green = 18,
  cube_purple = 19,
  cube_orange = 20,
  new_year_2023 = 21,
  autoMax = 22,
};

// One tip a feature hands in: its kind, the number, and the screen point (pixels) where it happened.
struct CollectFlyTip {
  CollectTipKind kind = CollectTipKind::none;
  int count = 0;
  float screenPosition[3] = {0, 0, 0};  // z is ignored
};

// Where the tips go, reached without including the level's screens: the level fills the camera
// that turns a board point into a screen point, the tip overlay fills the sink while it is open.
// Either left empty means no tip is shown; counting never depends on them.
struct CollectTipLinks {
  std::function<std::optional<Vec2>(Vec2 world)> worldToScreen;
  std::function<bool(const CollectFlyTip&)> showTip;  // false: no overlay open
};

CollectTipLinks& CollectTips();

namespace collect_tips {
// Cells stand this far apart in board units; a cell's point is its centre.
inline constexpr float kCellSpacing = 0.76f;
inline constexpr float kHalfCell = 0.38f;

// The board point of cell (column, row).
inline Vec2 CellWorldPoint(int column, int row) {
  return {float(column) * kCellSpacing + kHalfCell, float(row) * kCellSpacing + kHalfCell};
}
// The tip for cell (column, row): its screen point through the level's camera (zero without one).
CollectFlyTip MakeTip(CollectTipKind kind, int count, int column, int row);
// Builds the tip and hands it to the open tip overlay; false when none took it.
bool ShowAtCell(CollectTipKind kind, int count, int column, int row);
}  // namespace collect_tips

}  // namespace pf
