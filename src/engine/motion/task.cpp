/*
 * Connects coroutines to the task scheduler. Awaiting a task passes control straight to the child,
 * and the child's final suspend passes it back to the parent. Awaiting a Wait leaves a spec with
 * the scheduler, which resumes the frame later. Frames of one started task share a TaskState
 * pointer, through which waits and failures reach the scheduler.
 */
#include "engine/motion/task.hpp"

#include <exception>
#include <string>

#include "engine/log.hpp"
#include "engine/motion/tween_manager.hpp"

namespace pf {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A failed task unwinds from the scheduler, which destroys the whole chain.
  if (p.continuation && !(p.state && p.state->failed)) return p.continuation;
  // With nobody to continue, control returns to whoever resumed the chain, which is the
  // scheduler's Resume.
  return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrowing the current exception is how its type and text are recovered here. The coroutine
    // then goes on to its final suspend, where the failed flag keeps the parent from resuming.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("task ended by an exception: " + what);
  if (state) state->failed = true;
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

Task::Handle Task::Release() {
  Handle h = handle_;
  handle_ = {};
  return h;
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
  // The state must be set before the child runs, because the child's own waits look it up.
  // Returning the child starts it at once.
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;
}

bool Wait::await_ready() const {
  switch (spec_.kind) {
    case WaitSpec::Kind::Until: return !spec_.condition || spec_.condition();
    case WaitSpec::Kind::While: return !spec_.condition || !spec_.condition();
    case WaitSpec::Kind::Tween: return !Tweens().IsAlive(spec_.tween) || Tweens().IsComplete(spec_.tween);
    case WaitSpec::Kind::Task: return !Tasks().IsRunning(spec_.task);
    // Frame and timed waits suspend even for zero seconds, so they take at least one tick.
    default: return false;
  }
}

void Wait::await_suspend(Task::Handle h) {
  TaskState* state = h.promise().state;
  if (!state) {
    Log::Error("a wait outside a started task never resumes");
    return;
  }
  // The handle may be a nested task's frame, while the state belongs to the outermost one. The
  // spec is moved out, which leaves this Wait spent.
  Tasks().Suspend(*state, h, std::move(spec_));
}

namespace {
Wait Make(WaitSpec::Kind kind, double seconds = 0) {
  WaitSpec spec;
  spec.kind = kind;
  spec.seconds = seconds;
  return Wait(std::move(spec));
}
}  // namespace

Wait NextFrame() { return Make(WaitSpec::Kind::Frame); }
Wait Seconds(double seconds) { return Make(WaitSpec::Kind::Scaled, seconds); }
Wait RealSeconds(double seconds) { return Make(WaitSpec::Kind::Real, seconds); }
Wait Until(std::function<bool()> condition) {
  WaitSpec spec;
  spec.kind = WaitSpec::Kind::Until;
  spec.condition = std::move(condition);
  return Wait(std::move(spec));
}
Wait While(std::function<bool()> condition) {
  WaitSpec spec;
  spec.kind = WaitSpec::Kind::While;
  spec.condition = std::move(condition);
  return Wait(std::move(spec));
}
Wait WaitTween(TweenHandle handle) {
  WaitSpec spec;
  spec.kind = WaitSpec::Kind::Tween;
  spec.tween = handle;
  return Wait(std::move(spec));
}
Wait WaitTask(TaskHandle handle) {
  WaitSpec spec;
  spec.kind = WaitSpec::Kind::Task;
  spec.task = handle;
  return Wait(std::move(spec));
}

}  // namespace pf
