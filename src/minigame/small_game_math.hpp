#pragma once
#include <cmath>

#include "engine/render/renderer.hpp"

// Plane geometry of the stick stages (world units, y up, degrees counter-clockwise).
namespace pf::small_game_math {

inline constexpr float kPi = 3.14159265358979f;
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline Vec2 Normalised(Vec2 v) {
  const float l = Length(v);
  return l > 1e-6f ? v * (1 / l) : Vec2{};
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const Vec2 d = to - from;
  const float l = Length(d);
  return l <= step || l < 1e-6f ? to : from + d * (step / l);
}
// Unsigned angle between two directions, 0 to 180.
inline float AngleBetween(Vec2 a, Vec2 b) {
  const float la = Length(a), lb = Length(b);
  if (la * lb < 1e-12f) return 0;
  const float c = std::fmax(-1.f, std::fmin(1.f, Dot(a, b) / (la * lb)));
  return std::acos(c) * 180 / kPi;
}
// The rotation that turns world up onto `v`.
inline float RotationToward(Vec2 v) {
  const float a = AngleBetween({0, 1}, v);
  return v.x < 0 ? a : -a;
}
// Where a node's local up points at `degrees`.
inline Vec2 UpAt(float degrees) {
  const float r = degrees * kPi / 180;
  return {-std::sin(r), std::cos(r)};
}
// The signed shortest turn from `from` to `to`, -180 to 180.
inline float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace pf::small_game_math
