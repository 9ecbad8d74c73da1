/*
 * Keeps started tasks in reusable slots and resumes each one when its wait is over. Start runs a
 * task to its first wait, Suspend records that wait, and Tick checks it and resumes the coroutine.
 * Finish is the single way out: it frees the slot and destroys the frames. The running flag delays
 * a stop requested from inside a task until control is back here.
 */
#include "engine/motion/task_scheduler.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/owner_hooks.hpp"

namespace pf {
namespace {
// Summed frame deltas miss a round total by a few ulps; a wait this close to done is done.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TaskState* TaskScheduler::Find(TaskHandle handle) const {
  // The low half of an id is the slot and the high half its generation: 0x0000000200000003 is slot
  // 3, generation 2. A reused slot has another generation, so old handles find nothing.
  auto index = static_cast<std::uint32_t>(handle.Id() & 0xffffffffu);
  auto generation = static_cast<std::uint32_t>(handle.Id() >> 32);
  if (generation == 0 || index >= slots_.size()) return nullptr;
  TaskState* st = slots_[index].get();
  return st->live && st->generation == generation ? st : nullptr;
}

TaskHandle TaskScheduler::Start(const void* owner, Task task) {
  if (task.Done()) return {};
  if (free_.empty()) {
    // Slots are held by pointer because promises keep the address of their TaskState, which must
    // survive growth of the vector.
    auto st = std::make_unique<TaskState>();
    st->index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::move(st));
    free_.push_back(slots_.back()->index);
  }
  TaskState& st = *slots_[free_.back()];
  free_.pop_back();
  st.live = true;
  st.running = st.stop = st.failed = false;
  st.owner = owner;
  owners_.Add(owner);
  st.root = task.Release();
  st.root.promise().state = &st;
  st.resume_at = st.root;
  st.wait = {};
  ++live_;
  // The id is taken before Resume, since a task that ends in its first run bumps the slot's
  // generation.
  TaskHandle handle(st.Id());
  order_.push_back(st.Id());
  Resume(st);
  return handle;
}

void TaskScheduler::Suspend(TaskState& state, std::coroutine_handle<> at, WaitSpec spec) {
  state.resume_at = at;
  state.wait = std::move(spec);
  // A wait begun in tick 5 is first checked in tick 6.
  state.counted_from = ticks_;
}

bool TaskScheduler::Ready(TaskState& st, const FrameClock& clock) {
  using Kind = WaitSpec::Kind;
  switch (st.wait.kind) {
    case Kind::Frame: return true;
    case Kind::Scaled: st.wait.seconds -= clock.Delta(); return st.wait.seconds <= kTimeEpsilon;
    case Kind::Real: st.wait.seconds -= clock.UnscaledDelta(); return st.wait.seconds <= kTimeEpsilon;
    case Kind::Until: return !st.wait.condition || st.wait.condition();
    case Kind::While: return !st.wait.condition || !st.wait.condition();
    case Kind::Tween: return !Tweens().IsAlive(st.wait.tween) || Tweens().IsComplete(st.wait.tween);
    case Kind::Task: return !IsRunning(st.wait.task);
  }
  return true;
}

void TaskScheduler::Resume(TaskState& st) {
  std::coroutine_handle<> at = st.resume_at;
  // Cleared first, because the coroutine may reach a new wait during resume() and Suspend then
  // fills this in again.
  st.resume_at = {};
  st.running = true;
  at.resume();
  st.running = false;
  if (st.stop || st.failed || st.root.done()) Finish(st);
}

void TaskScheduler::Finish(TaskState& st) {
  // Destroying the outermost frame destroys the awaited sub-task frames it holds.
  Task::Handle root = st.root;
  st.root = {};
  st.resume_at = {};
  st.wait = {};
  st.live = false;
  owners_.Drop(st.owner);
  st.owner = nullptr;
  // Generation 0 is skipped on wraparound because Find treats it as invalid.
  if (++st.generation == 0) st.generation = 1;
  free_.push_back(st.index);
  --live_;
  // Destruction comes last: destructors in the frame can call back into the scheduler, and by then
  // the slot is already consistent and may even be in use again.
  if (root) root.destroy();
}

void TaskScheduler::Tick(const FrameClock& clock) {
  ++ticks_;
  // Finish leaves ids of ended tasks in the list, so indexes stay valid during the loops; they are
  // swept here, before the loop starts.
  order_.erase(std::remove_if(order_.begin(), order_.end(), [&](std::uint64_t id) { return !Find(TaskHandle(id)); }),
               order_.end());
  // By index and up to today's count: tasks started meanwhile wait for the next tick.
  std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TaskState* st = Find(TaskHandle(order_[i]));
    if (!st || st->running || st->counted_from >= ticks_) continue;
    // A condition is user code and may stop its own task. With the flag set, Stop only marks it,
    // and the condition is not destroyed while it runs.
    st->running = true;
    bool ready = Ready(*st, clock);
    st->running = false;
    if (st->stop) {
      Finish(*st);
    } else if (ready) {
      Resume(*st);
    }
  }
}

void TaskScheduler::Stop(TaskHandle handle) {
  TaskState* st = Find(handle);
  if (!st) return;
  if (st->running) {
    st->stop = true;
  } else {
    Finish(*st);
  }
}

int TaskScheduler::StopOwner(const void* owner) {
  // Most deactivations own no task: skip the scan.
  if (!owners_.Has(owner)) return 0;
  int stopped = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    TaskState* st = Find(TaskHandle(order_[i]));
    // Tasks already marked to stop are not counted again.
    if (st && st->owner == owner && !st->stop) {
      Stop(TaskHandle(order_[i]));
      ++stopped;
    }
  }
  return stopped;
}

void TaskScheduler::StopAll() {
  for (std::size_t i = 0; i < order_.size(); ++i) Stop(TaskHandle(order_[i]));
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
  TaskState* st = Find(handle);
  return st && !st->stop;
}

TaskScheduler& Tasks() {
  // Never destroyed, like Tweens(): owner-ended notices may arrive while statics unwind.
  static TaskScheduler* scheduler = [] {
    auto* s = new TaskScheduler();
    AddOwnerEndedListener([](const void* owner, OwnerEnd) { Tasks().StopOwner(owner); });
    return s;
  }();
  return *scheduler;
}

}  // namespace pf
