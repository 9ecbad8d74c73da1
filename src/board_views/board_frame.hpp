#pragma once
#include "engine/render/renderer.hpp"

namespace pf {

// Where the board sits on the canvas: board units (y up, origin at the bottom-left corner of
// cell (0, 0)) to canvas pixels (y down).
struct BoardFrame {
  static constexpr float kCell = 0.76f;
  static constexpr float kHalfCell = 0.38f;
  float originX = 40;      // canvas x of board x 0
  float originY = 1000;    // canvas y of board y 0
  float pixelsPerUnit = 84;

  Vec2 ToCanvas(float x, float y) const { return {originX + x * pixelsPerUnit, originY - y * pixelsPerUnit}; }
  // A quad of `size` board units centred on (x, y), rotated by rot degrees, scaled.
  Affine Quad(float x, float y, float size, float sx, float sy, float rot) const;
};

}  // namespace pf
