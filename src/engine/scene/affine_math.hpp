#pragma once
#include <cmath>

#include "engine/render/renderer.hpp"

namespace pf {

// outer ∘ inner: apply `inner` first, then `outer`.
inline Affine Compose(const Affine& outer, const Affine& inner) {
  return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d,
          outer.a * inner.tx + outer.c * inner.ty + outer.tx, outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

// False (and identity) when the transform squashes space flat (a zero scale).
inline bool Invert(const Affine& m, Affine& out) {
  float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f || !std::isfinite(det)) {
    out = {};
    return false;
  }
  float inv = 1.f / det;
  out.a = m.d * inv;
  out.b = -m.b * inv;
  out.c = -m.c * inv;
  out.d = m.a * inv;
  out.tx = -(out.a * m.tx + out.c * m.ty);
  out.ty = -(out.b * m.tx + out.d * m.ty);
  return true;
}

// `p` mapped back through `m`; false (and the origin) when `m` has no inverse.
inline bool InverseApply(const Affine& m, Vec2 p, Vec2& out) {
  Affine inv;
  if (!Invert(m, inv)) {
    out = {};
    return false;
  }
  out = inv.Apply(p);
  return true;
}

inline Affine TranslateRotateScale(Vec2 t, float degrees, Vec2 s) {
  if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
  float r = degrees * 3.14159265358979f / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

inline Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

// Axis-aligned bounds of a local rectangle after a transform.
inline RectF TransformBounds(const Affine& m, const RectF& r) {
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
               m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::fmin(x0, q.x);
    x1 = std::fmax(x1, q.x);
    y0 = std::fmin(y0, q.y);
    y1 = std::fmax(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline RectF Intersect(const RectF& a, const RectF& b) {
  float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
  float x1 = std::fmin(a.x + a.w, b.x + b.w), y1 = std::fmin(a.y + a.h, b.y + b.h);
  return {x0, y0, std::fmax(0.f, x1 - x0), std::fmax(0.f, y1 - y0)};
}

}  // namespace pf
