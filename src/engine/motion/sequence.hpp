#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween.hpp"

namespace pf {

// A timeline of tweens and calls, built as a value and then run for an owner:
//   Sequence{}.Append(a).Join(b).AppendInterval(0.2f).Call([]{...}).Run(owner)
// Steps take their start values when the timeline reaches them.
class Sequence {
 public:
  // At the current end of the timeline.
  Sequence& Append(Tween tween);
  // Together with the step appended, joined or inserted last.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& Call(std::function<void()> fn);
  Sequence& InsertCall(float at, std::function<void()> fn);

  Sequence& SetLoops(int count, LoopType type = LoopType::Restart);
  Sequence& SetDelay(float seconds);
  Sequence& SetUnscaled(bool on = true);
  Sequence& SetAutoKill(bool on);
  Sequence& OnUpdate(std::function<void()> fn);
  Sequence& OnComplete(std::function<void()> fn);

  // Length of one loop.
  float Duration() const { return static_cast<float>(end_); }
  TweenHandle Run(const void* owner) const&;
  TweenHandle Run(const void* owner) &&;

  struct Step {
    double at = 0;  // on the timeline, before the tween's own delay
    Tween tween;    // empty for a call
    std::function<void()> call;
  };
  const std::vector<Step>& Steps() const { return steps_; }
  std::vector<Step>& EditSteps() { return steps_; }
  const TweenSettings& Settings() const { return settings_; }

 private:
  Sequence& Place(double at, Tween tween);

  std::vector<Step> steps_;
  TweenSettings settings_;
  double end_ = 0;
  double last_start_ = 0;
};

}  // namespace pf
