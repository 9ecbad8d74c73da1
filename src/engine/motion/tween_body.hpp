#pragma once
#include <memory>

namespace pf {

// What a tween writes, given its eased progress. Bodies capture their start values when
// the tween first plays (after its delay), so a sequence step starts where the previous one ended.
class TweenBody {
 public:
  virtual ~TweenBody() = default;
  virtual std::unique_ptr<TweenBody> Clone() const = 0;
  virtual void Capture(bool relative, bool from) = 0;
  // progress is 0 at the start value and 1 at the end value; eases may overshoot both.
  virtual void Apply(float progress) = 0;
  // Distance covered, for speed-based tweens; valid after Capture.
  virtual float Distance() const = 0;
};

}  // namespace pf
