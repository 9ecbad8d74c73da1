/*
 * Drives coroutine tasks with a hand-stepped clock and checks when each wait resumes and what ends
 * a task early. Start runs a task up to its first unmet wait; after that Frames moves the clock
 * and ticks tasks before tweens. Tasks() and Tweens() are shared by all tests, so TearDown empties
 * both. Tasks belong to an owner address, and stopping or ending that owner ends them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/owner_hooks.hpp"

namespace pf {
namespace {

constexpr double kStep = 1.0 / 60;

class TaskTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Tasks().StopAll();
    Tweens().KillAll();
  }
  // One frame of the loop: tasks, then tweens.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.BeginFrame(kStep);
      Tasks().Tick(clock);
      Tweens().Tick(clock);
      // Counted after both ticks, so code resumed in the first frame sees frame 0.
      ++frame;
    }
  }
  FrameClock clock;
  int frame = 0;
  int owner = 0;
};

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitThenFrameByFrame) {
  std::vector<std::string> log;
  auto flow = [&]() -> Task {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame " + std::to_string(frame));
    co_await Seconds(0);  // also the next frame
    log.push_back("frame " + std::to_string(frame));
    // Waits from frame 1; 0.5 s is 30 frames, so it resumes in frame 31, the last of the 32 run.
    co_await Seconds(0.5);
    log.push_back("half second at " + std::to_string(frame));
  };
  auto h = Tasks().Start(&owner, flow());
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Frames(32);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 0", "frame 1", "half second at 31"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(Tasks().Count(), 0u);
}

TEST_F(TaskTest, TimeScaleZeroFreezesSecondsButNotRealSeconds) {
  bool scaled = false, real = false;
  auto wait_scaled = [&]() -> Task {
    co_await Seconds(1);
    scaled = true;
  };
  auto wait_real = [&]() -> Task {
    co_await RealSeconds(1);
    real = true;
  };
  Tasks().Start(&owner, wait_scaled());
  Tasks().Start(&owner, wait_real());
  clock.SetTimeScale(0);
  Frames(120);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  clock.SetTimeScale(1);
  // The frozen frames must not have counted, so the scaled wait still needs its full 60.
  Frames(60);
  EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, UntilResumesInTheFrameTheConditionHoldsAndWhileMirrorsIt) {
  bool flag = false;
  int until_frame = -1, while_frame = -1;
  auto until = [&]() -> Task {
    co_await Until([&] { return flag; });
    until_frame = frame;
  };
  auto whilst = [&]() -> Task {
    co_await While([&] { return !flag; });
    while_frame = frame;
  };
  Tasks().Start(&owner, until());
  Tasks().Start(&owner, whilst());
  Frames(5);
  flag = true;  // set between frames 4 and 5
  Frames(1);
  EXPECT_EQ(until_frame, 5);
  EXPECT_EQ(while_frame, 5);
  bool met = false;
  auto already = [&]() -> Task {
    // A condition that already holds does not suspend: the task finishes inside Start, before any
    // tick.
    co_await Until([] { return true; });
    met = true;
  };
  Tasks().Start(&owner, already());
  EXPECT_TRUE(met);
}

TEST_F(TaskTest, OwnerEndedStopsItsTasksAndFreesTheirFrames) {
  auto alive = std::make_shared<int>(0);
  int other = 0;
  bool past_wait = false, other_done = false;
  auto inner = [&](std::shared_ptr<int> keep) -> Task {
    co_await Seconds(10);
    past_wait = true;
  };
  auto outer = [&](std::shared_ptr<int> keep) -> Task {
    // Outer keeps its own copy of the pointer and passes another to inner, which makes three with
    // the test's. The count dropping to 1 later proves that both coroutine frames were destroyed,
    // not merely left unresumed.
    co_await inner(keep);
    past_wait = true;
  };
  auto other_flow = [&]() -> Task {
    co_await Seconds(0.1);
    other_done = true;
  };
  auto h = Tasks().Start(&owner, outer(alive));
  Tasks().Start(&other, other_flow());
  EXPECT_EQ(alive.use_count(), 3);  // held by both frames
  Frames(2);
  NotifyOwnerEnded(&owner, OwnerEnd::Disabled);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(alive.use_count(), 1);  // frames destroyed, nested one included
  // 700 frames are about 11.7 s, past inner's 10 s wait, so a task that had survived would show
  // itself here.
  Frames(700);
  EXPECT_FALSE(past_wait);
  EXPECT_TRUE(other_done);
}

TEST_F(TaskTest, StopOwnerStopsOnlyThatOwnersLiveTasks) {
  int a = 0, b = 0;
  auto wait = [](double s) -> Task { co_await Seconds(s); };
  Tasks().Start(&a, wait(0.05));
  Tasks().Start(&a, wait(10));
  Tasks().Start(&b, wait(10));
  Frames(10);                     // a's short task is done and its slot free
  Tasks().Start(&b, wait(10));  // takes that slot
  // Owner a started two tasks but only one is live, so the result is 1. The finished task's old
  // slot now belongs to b and must be left alone.
  EXPECT_EQ(Tasks().StopOwner(&a), 1);
  EXPECT_EQ(Tasks().StopOwner(&a), 0);
  EXPECT_EQ(Tasks().StopOwner(nullptr), 0);
  EXPECT_EQ(Tasks().StopOwner(&b), 2);
  EXPECT_EQ(Tasks().Count(), 0u);
}

TEST_F(TaskTest, NestedTasksAndWaitsOnTweensAndTasks) {
  std::vector<std::string> log;
  float v = 0;
  auto step = [&](std::string name) -> Task {
    co_await NextFrame();
    log.push_back(name);
  };
  // Named: a coroutine lambda reads its captures through the closure, which must outlive it.
  auto side_flow = [&]() -> Task {
    co_await Seconds(0.2);
    log.push_back("side");
  };
  TaskHandle side = Tasks().Start(&owner, side_flow());
  auto flow = [&]() -> Task {
    co_await step("a");
    co_await step("b");
    auto tween = Tweens().To(&owner, [&] { return v; }, [&](float x) { v = x; }, 1.f, 0.5f);
    co_await WaitTween(tween);
    log.push_back("tween " + std::to_string(v));
    // Side ended at 0.2 s, well before the tween did, so this waits on a finished task and must
    // carry on instead of hanging.
    co_await WaitTask(side);
    log.push_back("after side");
  };
  Tasks().Start(&owner, flow());
  Frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "side", "tween 1.000000", "after side"}));
}

TEST_F(TaskTest, StoppingFromInsideAndThrowingEndTheTaskSafely) {
  TaskHandle self;
  bool after_stop = false;
  auto stopper = [&]() -> Task {
    // Waiting first lets Start return and fill in self before it is used.
    co_await NextFrame();
    // Stop is called from inside the coroutine it stops, so the call returns here and the code
    // runs on to the next co_await, from which it must never resume.
    self.Stop();
    co_await NextFrame();
    after_stop = true;
  };
  self = Tasks().Start(&owner, stopper());
  auto thrower = [&]() -> Task {
    co_await NextFrame();
    // The exception has to be caught while the task is being ticked; if it escaped Tick, it would
    // come out of Frames and fail the test.
    throw std::runtime_error("bad data");
  };
  auto h = Tasks().Start(&owner, thrower());
  Frames(5);
  EXPECT_FALSE(self.IsRunning());
  EXPECT_FALSE(after_stop);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(Tasks().Count(), 0u);
}

}  // namespace
}  // namespace pf
