/*
 * The builder methods append steps, and Step plays them in order on the transform the caller
 * passes in. Start values are read when a step begins, so a step continues from wherever the
 * previous one left its channels.
 */
#include "board_views/view_motion.hpp"

#include <algorithm>

namespace pf {

ViewMotion& ViewMotion::To(Channel channel, float value, float duration, Ease ease, float overshoot) {
  StepData s;
  s.targets.push_back({channel, value});
  s.duration = duration;
  s.ease = ease;
  s.overshoot = overshoot;
  steps_.push_back(std::move(s));
  return *this;
}

ViewMotion& ViewMotion::Join(Channel channel, float value) {
  // Without a step to join, the value becomes a zero-length step of its own and is set on the next
  // Step call.
  if (steps_.empty()) return To(channel, value, 0);
  steps_.back().targets.push_back({channel, value});
  return *this;
}

ViewMotion& ViewMotion::Wait(float duration) {
  StepData s;
  s.duration = duration;
  steps_.push_back(std::move(s));
  return *this;
}

ViewMotion& ViewMotion::Call(std::function<void()> fn) {
  StepData s;
  s.call = std::move(fn);
  steps_.push_back(std::move(s));
  return *this;
}

ViewMotion& ViewMotion::Looping(bool loop) {
  loop_ = loop;
  return *this;
}

ViewMotion& ViewMotion::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

float ViewMotion::TotalDuration() const {
  float total = 0;
  for (const StepData& s : steps_) total += s.duration;
  return total;
}

float& ViewMotion::Ref(ViewTransform& t, Channel c) {
  switch (c) {
    case Channel::x: return t.x;
    case Channel::y: return t.y;
    case Channel::z: return t.z;
    case Channel::sx: return t.sx;
    case Channel::sy: return t.sy;
    case Channel::rot: return t.rot;
    case Channel::alpha: return t.alpha;
  }
  return t.x;
}

void ViewMotion::Begin(ViewTransform& t) {
  for (Target& target : steps_[current_].targets) target.from = Ref(t, target.channel);
  begun_ = true;
}

bool ViewMotion::Step(ViewTransform& t, float dt) {
  // Time left over from a finished step flows into the next: dt 0.5 over steps of 0.2 and 0.4 ends
  // the first and puts the second at 0.3.
  while (current_ < steps_.size()) {
    StepData& s = steps_[current_];
    if (!begun_) Begin(t);
    const float left = s.duration - elapsed_;
    const float used = std::min(dt, std::max(left, 0.f));
    elapsed_ += used;
    dt -= used;
    // Zero-length steps take the end value directly, which also avoids dividing by zero.
    const float p = s.duration > 0 ? EaseValue(s.ease, elapsed_ / s.duration, s.overshoot) : 1.f;
    for (const Target& target : s.targets) Ref(t, target.channel) = target.from + (target.to - target.from) * p;
    if (elapsed_ < s.duration) return true;
    // The callback may replace this motion (a completion that starts the next one), so keep a copy.
    auto call = s.call;
    ++current_;
    elapsed_ = 0;
    begun_ = false;
    if (call) call();
    if (current_ >= steps_.size()) {
      if (loop_ && !steps_.empty()) {
        current_ = 0;
        if (dt <= 0) return true;
        continue;
      }
      // The callback is moved out and the steps cleared before it runs, so it can queue a new
      // sequence on this same motion.
      auto done = std::move(onComplete_);
      steps_.clear();
      current_ = 0;
      if (done) done();
      return false;
    }
  }
  return false;
}

}  // namespace pf
