#pragma once

namespace pf {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  InExpo,
};

// The "standard" back overshoot: the curve dips/overshoots by about 10%.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Tweens that never set an ease use this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1 (t is clamped). Back curves use `overshoot`; the others ignore it.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace pf
