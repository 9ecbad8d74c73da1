/*
 * Maps linear progress to eased progress, one formula per curve. EaseValue settles both ends
 * first, so the formulas only handle values between 0 and 1. Results may leave that range in
 * between, as the back and elastic curves do.
 */
#include "engine/motion/ease.hpp"

#include <cmath>

namespace pf {
namespace {

constexpr float kPi = 3.14159265358979f;
// InOutBack stretches the overshoot so each half dips as far as the one-sided curves.
constexpr float kInOutBackStretch = 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. Since n equals d * d, the first reaches n / (d * d) = 1 at t = 1
// / d, and the next starts there at 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t, float s) {
  // Exact ends matter because some formulas miss them: InExpo would give 2^-10, about 0.001, at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      float k = s * kInOutBackStretch;
      float u = 2 * t;
      // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
      if (u < 1) return u * u * ((k + 1) * u - k) / 2;
      u -= 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic:
      return std::pow(2.f, -10 * t) * std::sin((t - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod) + 1;
    case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
  }
  return t;
}

}  // namespace pf
