#pragma once
#include <functional>
#include <vector>

#include "engine/motion/ease.hpp"

namespace pf {

// The animatable state of one view part: position (board units), scale, z rotation (degrees)
// and alpha.
struct ViewTransform {
  float x = 0, y = 0, z = 0;
  float sx = 1, sy = 1;
  float rot = 0;
  float alpha = 1;
};

enum class Channel : unsigned char { x, y, z, sx, sy, rot, alpha };

// A sequence of timed steps on one ViewTransform: each step tweens a set of channels from the
// values they hold when the step begins, so a sequence reads like the timing it plays.
// A view owns its motions by value; killing one is resetting it.
class ViewMotion {
 public:
  // Starts a new step.
  ViewMotion& To(Channel channel, float value, float duration, Ease ease = kDefaultEase,
                 float overshoot = kDefaultOvershoot);
  // Adds a channel to the last step (same duration and ease).
  ViewMotion& Join(Channel channel, float value);
  ViewMotion& Wait(float duration);
  ViewMotion& Call(std::function<void()> fn);
  ViewMotion& Looping(bool loop = true);
  // On completion (never for a looping motion).
  ViewMotion& OnComplete(std::function<void()> fn);

  // Advances by dt; false once finished (or empty).
  bool Step(ViewTransform& t, float dt);
  bool Running() const { return !steps_.empty() && current_ < steps_.size(); }
  void Kill() { steps_.clear(); current_ = 0; elapsed_ = 0; onComplete_ = nullptr; }
  float TotalDuration() const;

 private:
  struct Target {
    Channel channel;
    float to;
    float from = 0;
  };
  struct StepData {
    std::vector<Target> targets;
    float duration = 0;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::function<void()> call;
  };
  static float& Ref(ViewTransform& t, Channel c);
  void Begin(ViewTransform& t);

  std::vector<StepData> steps_;
  size_t current_ = 0;
  float elapsed_ = 0;
  bool begun_ = false;
  bool loop_ = false;
  std::function<void()> onComplete_;
};

}  // namespace pf
