/*
 * Measures one frame's tick of the shared tween and task managers under a steady load. Each
 * benchmark starts endless work, advances a clock by 1/60 second per iteration and ticks only its
 * own manager. The work points at local variables, so it is ended before they go out of scope.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"

namespace pf {
namespace {

// The loading scene's capacity, all of it busy: 500 tweens and 100 five-step sequences, one frame.
void BM_TweenTickFullPool(benchmark::State& state) {
  // Clears what earlier benchmarks left in the shared pool before its size is set.
  Tweens().KillAll();
  Tweens().SetCapacity(500, 100);
  std::vector<float> values(500, 0);
  std::vector<Vec2> scales(100, Vec2{1, 1});
  int owner = 0;
  for (auto& v : values) {
    // The lambdas hold references into the vector, so it must not be resized while the tweens run.
    Tweens().To(&owner, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto& s : scales) {
    auto get = [&s] { return s; };
    auto set = [&s](Vec2 x) { s = x; };
    Sequence{}
        .Append(To(&owner, get, set, Vec2{1.05f, 1.05f}, 0.2f))
        .Append(To(&owner, get, set, Vec2{0.95f, 0.975f}, 0.1f))
        .Append(To(&owner, get, set, Vec2{1, 1}, 0.1f))
        .AppendInterval(0.1f)
        .Call([] {})
        .SetLoops(-1)
        .Run(&owner);
  }
  FrameClock clock;
  for (auto _ : state) {
    clock.BeginFrame(1.0 / 60);
    Tweens().Tick(clock);
  }
  benchmark::DoNotOptimize(values.data());
  Tweens().KillAll();
}
BENCHMARK(BM_TweenTickFullPool)->Unit(benchmark::kMicrosecond);

// Never finishes by itself; the counter must outlive the task.
Task Waiter(int* counter) {
  for (;;) {
    co_await NextFrame();
    ++*counter;
  }
}

void BM_TaskTick200(benchmark::State& state) {
  int owner = 0, counter = 0;
  for (int i = 0; i < 200; ++i) Tasks().Start(&owner, Waiter(&counter));
  FrameClock clock;
  for (auto _ : state) {
    clock.BeginFrame(1.0 / 60);
    Tasks().Tick(clock);
  }
  benchmark::DoNotOptimize(counter);
  // Ends the endless waiters while counter still exists.
  Tasks().StopAll();
}
BENCHMARK(BM_TaskTick200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf
