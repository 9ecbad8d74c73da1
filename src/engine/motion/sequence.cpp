/*
 * Builds a timeline as a list of steps with absolute start times. Tweens go through Place and
 * calls through InsertCall, both of which push the end outward and never pull it back. Run then
 * hands the whole sequence to the tween manager.
 */
#include "engine/motion/sequence.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace pf {
namespace {

// Time a step takes on the timeline: its delay plus all its loops. Endless loops cannot end
// inside a timeline, so they play once there.
double StepLength(const Tween& t) {
  // A delay of 0.5 and a duration of 1 with 3 loops take 0.5 + 1 * 3 = 3.5 seconds; the delay
  // counts once.
  const TweenSettings& s = t.Settings();
  int loops = s.loops < 1 ? 1 : s.loops;
  return static_cast<double>(s.delay) + static_cast<double>(s.duration) * loops;
}

}  // namespace

Sequence& Sequence::Place(double at, Tween tween) {
  if (tween.Empty()) return *this;
  // Loops and speed mode are normalised before StepLength reads the settings, so the stored step
  // and the timeline's end agree.
  if (tween.Settings().loops == kEndlessLoops) {
    Log::Warning("endless loops inside a sequence play once");
    tween.SetLoops(1, tween.Settings().loop_type);
  }
  if (tween.Settings().speed_based) {
    Log::Warning("speed-based tween inside a sequence takes its speed as a duration");
    tween.SetSpeedBased(false);
  }
  at = std::max(0.0, at);
  // Join reads this start. Intervals and calls leave it alone, so a Join after them still lines up
  // with the last placed tween.
  last_start_ = at;
  // Appending 1 second and joining 2 puts the end at 2, where the next Append starts.
  end_ = std::max(end_, at + StepLength(tween));
  steps_.push_back({at, std::move(tween), {}});
  return *this;
}

Sequence& Sequence::Append(Tween tween) { return Place(end_, std::move(tween)); }
Sequence& Sequence::Join(Tween tween) { return Place(last_start_, std::move(tween)); }
Sequence& Sequence::Insert(float at, Tween tween) { return Place(at, std::move(tween)); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (seconds > 0) end_ += seconds;
  return *this;
}

Sequence& Sequence::Call(std::function<void()> fn) { return InsertCall(static_cast<float>(end_), std::move(fn)); }

Sequence& Sequence::InsertCall(float at, std::function<void()> fn) {
  if (!fn) return *this;
  double when = std::max(0.0, static_cast<double>(at));
  end_ = std::max(end_, when);
  steps_.push_back({when, {}, std::move(fn)});
  return *this;
}

Sequence& Sequence::SetLoops(int count, LoopType type) {
  settings_.loops = count < 0 ? kEndlessLoops : (count == 0 ? 1 : count);
  settings_.loop_type = type;
  return *this;
}
Sequence& Sequence::SetDelay(float seconds) {
  settings_.delay = seconds < 0 ? 0 : seconds;
  return *this;
}
Sequence& Sequence::SetUnscaled(bool on) {
  settings_.unscaled = on;
  return *this;
}
Sequence& Sequence::SetAutoKill(bool on) {
  settings_.auto_kill = on;
  return *this;
}
Sequence& Sequence::OnUpdate(std::function<void()> fn) {
  settings_.on_update = std::move(fn);
  return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> fn) {
  settings_.on_complete = std::move(fn);
  return *this;
}

// Copies the sequence, so the caller can run it again; the overload for temporaries moves it
// instead.
TweenHandle Sequence::Run(const void* owner) const& { return Tweens().Run(Sequence(*this), owner); }
TweenHandle Sequence::Run(const void* owner) && { return Tweens().Run(std::move(*this), owner); }

}  // namespace pf
