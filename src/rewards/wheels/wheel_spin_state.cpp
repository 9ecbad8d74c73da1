/*
 * Steps a wheel's spin through its phases, one phase per call of Step, which returns the turn for
 * the caller to apply. Each turn is also summed in total_, and the final approach is worked out
 * from that sum, so the drawn wheel must turn by exactly what is returned.
 */
#include "rewards/wheels/wheel_spin_state.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

// total_ is deliberately not reset: goalDegrees counts from the wheel's first rest position, not
// from where the last spin ended.
void WheelSpinner::Start(int targetSlot, float goalDegrees, float topSpeed) {
  target_ = targetSlot;
  goal_ = goalDegrees;
  top_ = topSpeed;
  speed_ = 0;
  cruise_ = 0;
  justStopped_ = false;
  state_ = WheelSpinState::speedUp;
}

float WheelSpinner::Turn(float degrees) {
  total_ += degrees;
  return degrees;
}

float WheelSpinner::Step(float dt) {
  justStopped_ = false;
  switch (state_) {
    case WheelSpinState::none: return 0;
    case WheelSpinState::speedUp: {
      speed_ += kAcceleration * dt;
      const float turned = Turn(speed_ * dt);
      if (speed_ >= top_) state_ = WheelSpinState::uniformSpeed;
      return turned;
    }
    case WheelSpinState::uniformSpeed: {
      const float turned = Turn(speed_ * dt);
      cruise_ += dt;
      if (cruise_ >= kCruiseSeconds) state_ = WheelSpinState::speedDown;
      return turned;
    }
    case WheelSpinState::speedDown: {
      speed_ -= kDeceleration * dt;
      const float turned = Turn(speed_ * dt);
      if (speed_ < kStopSpeed) {
        state_ = WheelSpinState::toStop;
        const float turns = std::floor(total_ / 360.f);
        const float within = total_ - turns * 360.f;
        // Takes the goal in this revolution if it is still ahead, otherwise in the next. With
        // total_ 1000 and goal_ 67.5, turns is 2 and within is 280, so 1080 - 1000 + 67.5 = 147.5
        // degrees remain.
        remaining_ = within < goal_ ? goal_ - within : (turns + 1) * 360.f - total_ + goal_;
        // Slows evenly so the remaining angle is covered as the speed runs out.
        decel_ = remaining_ > 0 ? speed_ / (remaining_ / (speed_ * 0.5f)) : speed_;
      }
      return turned;
    }
    case WheelSpinState::toStop: {
      // The floor keeps the wheel moving if the speed runs out before the angle does.
      speed_ = std::max(speed_ - decel_ * dt, kMinSpeed);
      // The last step is cut to what is left, so the wheel ends exactly on its slot.
      const float step = std::clamp(speed_ * dt, 0.f, remaining_);
      remaining_ -= step;
      const float turned = Turn(step);
      if (remaining_ < 0.001f) {
        state_ = WheelSpinState::none;
        justStopped_ = true;
      }
      return turned;
    }
  }
  return 0;
}

}  // namespace pf
