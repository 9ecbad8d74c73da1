#pragma once
#include <coroutine>
#include <functional>

#include "engine/motion/task_handle.hpp"
#include "engine/motion/tween_handle.hpp"

namespace pf {

struct TaskState;

// A flow that reads top to bottom:
//   Task Flow() { co_await Seconds(0.5); co_await WaitTween(h); co_await SubFlow(); }
// It does nothing until Tasks().Start runs it (to its first wait, at once) or another task awaits it.
class Task {
 public:
  struct promise_type {
    TaskState* state = nullptr;            // the started task this frame runs in
    std::coroutine_handle<> continuation;  // the task awaiting this one

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    // Logs and ends the whole started task; nothing crosses the frame loop.
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Hands the frame over (to the scheduler).
  Handle Release();

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  // Awaiting a task runs it inside the awaiting one, to its end.
  Awaiter operator co_await() & noexcept { return {handle_}; }
  Awaiter operator co_await() && noexcept { return {handle_}; }

 private:
  Handle handle_;
};

struct WaitSpec {
  enum class Kind { Frame, Scaled, Real, Until, While, Tween, Task } kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
  TweenHandle tween;
  TaskHandle task;
};

// What a task awaits. Waits count from the first frame after the one they began in: a wait
// begun during Tasks().Tick, or between ticks, first counts at the next Tick.
class Wait {
 public:
  explicit Wait(WaitSpec spec) : spec_(std::move(spec)) {}
  // Conditions already met (Until, While, WaitTween, WaitTask) do not suspend.
  bool await_ready() const;
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}

 private:
  WaitSpec spec_;
};

Wait NextFrame();
// Scaled time: a time scale of 0 holds it. Seconds(0) is the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Resumes in the frame the condition holds (at once when it already does).
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
// Until the tween or sequence has finished or was killed.
Wait WaitTween(TweenHandle handle);
Wait WaitTask(TaskHandle handle);

}  // namespace pf

// Including task.hpp gives the whole task API, Tasks() included.
#include "engine/motion/task_scheduler.hpp"
