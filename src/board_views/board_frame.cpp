#include "board_views/board_frame.hpp"

#include <cmath>

namespace pf {

Affine BoardFrame::Quad(float x, float y, float size, float sx, float sy, float rot) const {
  // The quad's local space is the unit square; centre it, scale, rotate (counter-clockwise on
  // the board, clockwise on the y-down canvas), then place.
  const float w = size * sx * pixelsPerUnit;
  const float h = size * sy * pixelsPerUnit;
  const float r = -rot * 3.14159265f / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  const Vec2 centre = ToCanvas(x, y);
  Affine a;
  a.a = c * w;
  a.b = s * w;
  a.c = -s * h;
  a.d = c * h;
  a.tx = centre.x - (a.a + a.c) * 0.5f;
  a.ty = centre.y - (a.b + a.d) * 0.5f;
  return a;
}

}  // namespace pf
