// The level map: a frame of fast scrolling (100 levels a frame: update, block recycling, draw
// list; target < 1 ms), building the map on entry (< 50 ms), and a scroll from level 1 to the
// last level and back keeping the node count and memory flat.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>

#include "board/core/game_play.hpp"
#include "engine/clock.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/loop/engine.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/scene_tree.hpp"
#include "map/long_map.hpp"
#include "map/map_block.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace {

// Step of BM_MapFastScrollFrame, in level indices rather than pixels; CenteredY turns an index
// into a content position.
constexpr int kLevelsPerFrame = 100;

// Counts the node itself plus its whole subtree, so a leaf gives 1 and the scene's root is part of
// the total.
int CountNodes(const pf::Node& n) {
  int c = 1;
  for (auto& k : n.Children()) c += CountNodes(*k);
  return c;
}

// ru_maxrss is the highest resident size the process has reached, in kilobytes on Linux. It does
// not fall when memory is freed, so a difference of two readings shows only a new peak.
long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The engine is given the renderer's address, so the renderer is declared first: members are
// destroyed in reverse order and the engine goes before it.
struct MapBench {
  pf::NullRenderer renderer{720, 1280};
  std::unique_ptr<pf::Engine> engine;
  pf::Scene* scene = nullptr;

  // Resets the global state the map reads. The empty store and fixed clock are set before the
  // managers are reset and loaded, so the loads work from them and not from what an earlier
  // benchmark left.
  explicit MapBench(int levelIndex) {
    pf::Log::SetMinimumLevel(pf::LogLevel::Error);
    pf::SetPrefs(pf::MakeMemoryPreferences());
    pf::SetWall(std::make_shared<pf::ManualWallClock>(1767225600));
    pf::ResetServices();
    pf::ProgressManager::ResetInstanceForTest();
    pf::PlayerDataManager::ResetInstanceForTest();
    pf::ProgressManager::Instance().Load();
    pf::PlayerDataManager::Instance().Load();
    pf::GamePlay::mGameStatus.mapFromLevel = pf::GamePlay::mGameStatus.mapToLevel = levelIndex;
    pf::Scenes().Reset();
    pf::Pointer().Reset();
    engine = std::make_unique<pf::Engine>(&renderer);
    pf::MapBlockData::Shipped();  // the block file is read once per process
  }
  // Also runs the first frame, so BM_MapBuildOnEntry times both together. Callers read
  // LongMap::Instance only after this.
  void Build() {
    scene = pf::Scenes().LoadBuilt("map", 4, [](pf::Node& root) { pf::LongMap::Build(root, pf::MapBlockData::Shipped()); },
                                   false);
    engine->Step(1.0 / 60);
  }
  // Scenes().Reset drops nodes without ending their tweens and tasks.
  static void DropScene() {
    // Tweens and tasks are ended while the nodes they may act on still exist.
    pf::Tweens().KillAll();
    pf::Tasks().StopAll();
    pf::Scenes().Reset();
  }
  ~MapBench() {
    // A destructor's body runs before its members are destroyed, so the scene goes while engine
    // and renderer are still alive.
    DropScene();
    pf::ProgressManager::ResetInstanceForTest();
    pf::PlayerDataManager::ResetInstanceForTest();
  }
};

void BM_MapFastScrollFrame(benchmark::State& state) {
  MapBench b(0);
  b.Build();
  pf::LongMap& map = *pf::LongMap::Instance;
  const int last = pf::ProgressManager::Instance().LevelCount() - 1;
  int level = 0, dir = 1;
  for (auto _ : state) {
    level += dir * kLevelsPerFrame;
    // The level may overshoot for one frame and the clamp below hides it. With last at 1199, level
    // reaches 1200, turns round, is shown as 1199, and the next frame is at 1100.
    if (level >= last || level <= 0) dir = -dir;
    map.SetContentY(map.CenteredY(std::clamp(level, 0, last)));
    b.engine->Step(1.0 / 60);
    benchmark::DoNotOptimize(b.engine->LastDrawList().commands.size());
  }
  // Both counters describe the state after the final frame, not an average over the run.
  state.counters["draw_commands"] = static_cast<double>(b.engine->LastDrawList().commands.size());
  state.counters["live_blocks"] = map.LiveBlockCount();
}
BENCHMARK(BM_MapFastScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_MapBuildOnEntry(benchmark::State& state) {
  MapBench b(1200);
  for (auto _ : state) {
    b.Build();
    benchmark::DoNotOptimize(pf::LongMap::Instance);
    // The scene must be gone before the next Build, but its removal is not part of entering the
    // map, so it is left out of the time.
    state.PauseTiming();
    MapBench::DropScene();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapBuildOnEntry)->Unit(benchmark::kMillisecond);

void BM_MapScrollEndToEndMemory(benchmark::State& state) {
  MapBench b(0);
  b.Build();
  pf::LongMap& map = *pf::LongMap::Instance;
  const int last = pf::ProgressManager::Instance().LevelCount() - 1;
  // One warm pass so caches that fill once are not counted as growth.
  for (int i = 0; i <= last; i += 5) {
    map.SetContentY(map.CenteredY(i));
    b.engine->Step(1.0 / 60);
  }
  // Baselines are taken after the warm pass; nodes_after should be compared with this count.
  const int nodesBefore = CountNodes(b.scene->Root());
  const long peakBefore = PeakKb();
  for (auto _ : state) {
    for (int i = 0; i <= last; i += 5) {
      map.SetContentY(map.CenteredY(i));
      b.engine->Step(1.0 / 60);
    }
    // The way back starts exactly at last, which the upward steps of 5 may miss: with last at 1199
    // they end at 1195.
    for (int i = last; i >= 0; i -= 5) {
      map.SetContentY(map.CenteredY(i));
      b.engine->Step(1.0 / 60);
    }
  }
  state.counters["nodes_before"] = nodesBefore;
  state.counters["nodes_after"] = CountNodes(b.scene->Root());
  state.counters["peak_growth_kb"] = static_cast<double>(PeakKb() - peakBefore);
  state.counters["point_objects"] = map.PointObjectCount();
}
// The fixed count makes each run scroll the same distance, three round trips, so the growth
// figures can be compared between runs.
BENCHMARK(BM_MapScrollEndToEndMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
