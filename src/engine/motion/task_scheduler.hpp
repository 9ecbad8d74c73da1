#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clock.hpp"
#include "engine/motion/owner_counts.hpp"
#include "engine/motion/task.hpp"

namespace pf {

// One started task: its outermost frame, where it waits and what for.
struct TaskState {
  std::uint32_t index = 0;
  std::uint32_t generation = 1;
  bool live = false;
  bool running = false;  // inside a resume (or a condition check): a stop then waits for it to return
  bool stop = false;
  bool failed = false;
  const void* owner = nullptr;
  Task::Handle root;
  std::coroutine_handle<> resume_at;
  WaitSpec wait;
  std::uint64_t counted_from = 0;  // the wait counts in ticks after this one

  std::uint64_t Id() const { return (static_cast<std::uint64_t>(generation) << 32) | index; }
};

// Runs every started task once per frame from the frame loop, in start order.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task at once up to its first wait. An empty or finished task gives an invalid handle.
  TaskHandle Start(const void* owner, Task task);
  void Tick(const FrameClock& clock);

  // Destroys the task's frames (its awaited sub-tasks with it); from inside the task itself the
  // stop happens as soon as it next waits or returns.
  void Stop(TaskHandle handle);
  int StopOwner(const void* owner);
  void StopAll();
  bool IsRunning(TaskHandle handle) const;
  std::size_t Count() const { return live_; }

  // Called by the awaitables.
  void Suspend(TaskState& state, std::coroutine_handle<> at, WaitSpec spec);

 private:
  TaskState* Find(TaskHandle handle) const;
  bool Ready(TaskState& st, const FrameClock& clock);
  void Resume(TaskState& st);
  void Finish(TaskState& st);

  std::vector<std::unique_ptr<TaskState>> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint64_t> order_;  // ids in start order
  OwnerCounts owners_;                // live tasks by owner
  std::size_t live_ = 0;
  std::uint64_t ticks_ = 0;
};

// The process-wide scheduler; it stops a disabled or destroyed owner's tasks.
TaskScheduler& Tasks();

}  // namespace pf
