// A frame of the pet bath at its fullest: a drag step over 100 bubbles of foam (the oldest one
// moving to the finger), the scene's update and the draw list of the pet list window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/preferences.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_care_widgets.hpp"
#include "pets/screens/pet_list_window.hpp"
#include "pets/screens/pet_screens.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

void BM_PetWashDragFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  SetPrefs(MakeMemoryPreferences());
  SetWall(std::make_shared<ManualWallClock>(1767225600));
  ProgressManager::ResetInstanceForTest();
  PlayerDataManager::ResetInstanceForTest();
  PetHappyManager::ResetForTest();
  PetManager::ResetForTest();
  ProgressManager::Instance().Load();
  PlayerDataManager::Instance().Load();
  PetHappyManager::Instance().LoadSaved();
  PetManager::Instance().LoadSaved();
  PetManager::Instance().FindPetByType(PetType::cat)->SetHappyNum(20);
  Scenes().Reset();
  PanelHelper::ResetForTest();
  NullRenderer renderer(720, 1280);
  Engine engine(&renderer);
  RegisterPetScreens();
  Scenes().LoadBuilt("map", 4, [](Node&) {}, false);
  PanelHelper::Instance().OpenWindow(PetListWindow::kType);
  engine.Step(1.0 / 60);
  PetListWindow::Instance->SetTab(PetCareTab::shower);
  engine.Step(1.0 / 60);
  PetListShowerWidget::Instance->mElement_Soap->Use_Click();
  BubbleDragWidget& bath = *BubbleDragWidget::Instance;
  // A zig-zag over the pet, every step far enough from the last to lay a bubble.
  auto point = [](int i) { return Vec2{-135.f + 54.f * float(i % 6), -135.f + 54.f * float((i / 6) % 6)}; };
  for (int i = 0; i < BubbleDragWidget::kMaxBubbles; ++i) bath.DragAt(point(i));
  engine.Step(1.0 / 60);
  int i = BubbleDragWidget::kMaxBubbles;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bath.DragAt(point(i++));
    engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(engine.LastDrawList().commands.size());
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["bubbles"] = double(bath.BubbleCount());
  state.counters["draw_commands"] = double(engine.LastDrawList().commands.size());
  Tasks().StopAll();
  Tweens().KillAll();
  Scenes().Reset();
  PanelHelper::ResetForTest();
}
BENCHMARK(BM_PetWashDragFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf
