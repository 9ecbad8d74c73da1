#pragma once
#include <functional>

#include "engine/motion/ease.hpp"

namespace pf {

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndlessLoops = -1;

// How one tween or sequence plays. Shared by the value form (Tween) and the live form (TweenHandle).
struct TweenSettings {
  float duration = 0;  // seconds; units per second when speed_based
  float delay = 0;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  int loops = 1;  // plays this many times; kEndlessLoops for ever
  LoopType loop_type = LoopType::Restart;
  bool relative = false;     // target is an offset from the start value
  bool from = false;         // plays from the target back to the value found at start
  bool speed_based = false;  // duration = distance / speed, fixed when the tween starts
  bool unscaled = false;     // ignores the time scale
  bool auto_kill = true;     // false keeps a finished tween for Restart
  std::function<void()> on_update;
  std::function<void()> on_complete;
};

// The chainable setters, written once for Tween and TweenHandle. Self provides
// `TweenSettings* EditSettings()`; a null answer (ended tween) makes every setter a no-op.
template <class Self>
class TweenSetters {
 public:
  Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
    return Edit([&](TweenSettings& s) {
      s.ease = ease;
      s.overshoot = overshoot;
    });
  }
  Self& SetDelay(float seconds) {
    return Edit([&](TweenSettings& s) { s.delay = seconds < 0 ? 0 : seconds; });
  }
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Edit([&](TweenSettings& s) {
      s.loops = count < 0 ? kEndlessLoops : (count == 0 ? 1 : count);
      s.loop_type = type;
    });
  }
  Self& SetRelative(bool on = true) {
    return Edit([&](TweenSettings& s) { s.relative = on; });
  }
  Self& From(bool on = true) {
    return Edit([&](TweenSettings& s) { s.from = on; });
  }
  Self& SetSpeedBased(bool on = true) {
    return Edit([&](TweenSettings& s) { s.speed_based = on; });
  }
  Self& SetUnscaled(bool on = true) {
    return Edit([&](TweenSettings& s) { s.unscaled = on; });
  }
  Self& SetAutoKill(bool on) {
    return Edit([&](TweenSettings& s) { s.auto_kill = on; });
  }
  Self& OnUpdate(std::function<void()> fn) {
    return Edit([&](TweenSettings& s) { s.on_update = std::move(fn); });
  }
  Self& OnComplete(std::function<void()> fn) {
    return Edit([&](TweenSettings& s) { s.on_complete = std::move(fn); });
  }

 private:
  template <class F>
  Self& Edit(F&& f) {
    Self& self = static_cast<Self&>(*this);
    if (TweenSettings* s = self.EditSettings()) f(*s);
    return self;
  }
};

}  // namespace pf
