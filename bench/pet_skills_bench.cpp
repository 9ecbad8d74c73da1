// A frame of the busiest pet skill: the flamingo's 25-cell blast and the woodpecker's five
// rockets going off on a full board, with the skills' effect objects on screen; the board's
// damage, the scene's update and the draw list.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_levels.hpp"
#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/services/pet_links.hpp"
#include "pets/actors/pet_prefabs.hpp"
#include "pets/pet_manager.hpp"

namespace pf {
namespace {

Node* gContent = nullptr;

void BuildScene(Node& root) {
  root.AddChild("Camera")->AddComponent<Camera>();
  gContent = root.AddChild("PetContent");
  // What the two skills show at their peak: five peck marks, the blast, three hitters, a laser.
  for (int i = 0; i < 5; ++i) pet_prefabs::WoodpeckerEffect(gContent)->SetLocalPosition({0.38f + 0.76f * i, 4});
  pet_prefabs::FlamingoDestroyEffect(gContent)->SetLocalScale(3);
  for (int i = 0; i < 3; ++i) pet_prefabs::PandaBullet(gContent)->SetLocalPosition({1, 0.76f * i});
  pet_prefabs::LittlePandaBullet(gContent, 9 * 0.76f);
}

void BM_PetBusiestSkillFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  const LevelFile file = bench::FullCubeBoard(0, 0, [](int x, int y) { return uint8_t(1 + (x * 3 + y) % 5); },
                                              "cube,red,9999,\n");
  Scenes().Reset();
  NullRenderer renderer(720, 1280);
  Engine engine(&renderer);
  Scenes().LoadBuilt("pets", 0, BuildScene, false);
  PetLinksOf().boardContent = [] { return gContent; };
  GameStatus status;
  GamePlay board(status);
  LevelInfo info;
  info.fileName = "bench";
  for (auto _ : state) {
    board.StartLevelFromFile(info, file);
    engine.Step(1.0 / 60);
    const auto start = std::chrono::steady_clock::now();
    for (int c = 2; c <= 6; ++c)
      for (int r = 3; r <= 7; ++r) board.DamageCell({c, r}, 1);
    std::vector<int> rockets;
    for (int c = 0; c < 5; ++c)
      if (int i = board.HitCell({c, 9}, EItemType::rocket, EColorType::none, false, true); i >= 0) rockets.push_back(i);
    while (board.TriggerFirstProp(rockets)) {
    }
    engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(engine.LastDrawList().commands.size());
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["draw_commands"] = double(engine.LastDrawList().commands.size());
  PetLinksOf().boardContent = nullptr;
  Scenes().Reset();
}
BENCHMARK(BM_PetBusiestSkillFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf
