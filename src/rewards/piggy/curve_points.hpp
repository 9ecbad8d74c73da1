#pragma once
#include "engine/render/renderer.hpp"

namespace pf::CurvePoints {

// The quadratic Bézier point (1 - t)² p0 + 2t(1 - t) p1 + t² p2.
inline Vec2 GetCurvePoints(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  const float u = 1 - t;
  return {u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
}

}  // namespace pf::CurvePoints
