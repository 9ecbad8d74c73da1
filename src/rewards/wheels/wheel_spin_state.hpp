#pragma once

namespace pf {

// The phases of a wheel's spin: idle, speeding up, cruising, slowing down, easing onto its slot.
enum class WheelSpinState { none = 0, speedUp = 1, uniformSpeed = 2, speedDown = 3, toStop = 4 };

// The one spin both wheels turn with: a physical speed-up, a second of cruise, a slow-down and an
// exact stop with the chosen slot under the pointer. The wheel only shows a prize already drawn
// and paid, so the stepper owns no game state; it reports how far to turn each frame.
class WheelSpinner {
 public:
  static constexpr float kAcceleration = 1200;  // degrees per second, per second
  static constexpr float kDeceleration = 200;
  static constexpr float kStopSpeed = 150;  // below this the stop phase aims at the slot
  static constexpr float kMinSpeed = 10;
  static constexpr float kCruiseSeconds = 1;
  static constexpr float kMinTopSpeed = 600, kMaxTopSpeed = 800;

  // `goalDegrees`: the clockwise turn from rest, within one revolution, that brings the target
  // slot under the pointer.
  void Start(int targetSlot, float goalDegrees, float topSpeed);
  // Advances by `dt` seconds; returns the clockwise turn of this frame (0 while idle).
  float Step(float dt);
  // True in the frame the spin came to rest; cleared by the next Start.
  bool JustStopped() const { return justStopped_; }

  WheelSpinState State() const { return state_; }
  bool Spinning() const { return state_ != WheelSpinState::none; }
  int TargetSlot() const { return target_; }
  float TotalAngle() const { return total_; }
  float Speed() const { return speed_; }

 private:
  float Turn(float degrees);
  WheelSpinState state_ = WheelSpinState::none;
  float speed_ = 0, top_ = 0, total_ = 0, remaining_ = 0, decel_ = 0, goal_ = 0, cruise_ = 0;
  int target_ = -1;
  bool justStopped_ = false;
};

}  // namespace pf
