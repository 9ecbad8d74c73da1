// The stick-puzzle scene with the first stage and the wolf stage (the most bodies): one physics
// step (target < 0.5 ms) and one whole frame, update and draw list (target < 1 ms), while the dog
// walks and a stick moves.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "minigame/drag_sticks.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/small_game_scene.hpp"

namespace {

using namespace pf;

struct StageBench {
  NullRenderer renderer{720, 1280};
  std::unique_ptr<Engine> engine;
  SmallGameRunningManager* runner = nullptr;

  explicit StageBench(int stage) {
    Log::SetMinimumLevel(LogLevel::Error);
    Scenes().Reset();
    Pointer().Reset();
    engine = std::make_unique<Engine>(&renderer);
    SmallGameManager::Instance().CurrentStageId = stage;
    Scenes().LoadBuilt("small_game", 91, SmallGameRunningManager::Build, false);
    for (int i = 0; i < 60 * 3; ++i) engine->Step(1.0 / 60);  // past the camera intro
    runner = SmallGameRunningManager::Instance;
    // The wall slides out and the dog sets off, or the extinguisher drops on the fire: the
    // busiest moment of each stage.
    if (Node* wall = runner->Stage()->FindChild("StickWall")) wall->GetComponent<StickControl>()->OnSwipe({0, 5});
    if (Node* shelf = runner->Stage()->FindChild("Stick_1")) shelf->GetComponent<StickMove>()->mAc_MouseUp({}, {});
    engine->Step(1.0 / 60);
  }
  ~StageBench() {
    Tweens().KillAll();
    Tasks().StopAll();
    Scenes().Reset();
    SmallGameManager::Instance().CurrentStageId = -1;
  }
};

void BM_SmallGamePhysicsStep(benchmark::State& state) {
  StageBench b(int(state.range(0)));
  for (auto _ : state) b.runner->World().Step();
  state.counters["bodies"] = double(b.runner->World().BodyCount());
}
BENCHMARK(BM_SmallGamePhysicsStep)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SmallGameFrame(benchmark::State& state) {
  StageBench b(int(state.range(0)));
  for (auto _ : state) {
    b.engine->Step(1.0 / 60);
    benchmark::DoNotOptimize(b.engine->LastDrawList().commands.size());
  }
  state.counters["draw_commands"] = double(b.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_SmallGameFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
