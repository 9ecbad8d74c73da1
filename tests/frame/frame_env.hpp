#pragma once
#include <cmath>

#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/windows/panel_helper.hpp"
#include "app_test_env.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/scene_tree.hpp"

namespace pf::test {

// A headless engine over a null renderer, with the app frame's singletons fresh.
struct FrameEnv : AppTestEnv {
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  FrameEnv() {
    DropMotions();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    LevelManager::ResetForTest();
    LocalizationManager::ResetForTest();
    StartupSteps::ResetForTest();
    LoadScene::ResetForTest();
  }
  ~FrameEnv() {
    DropMotions();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    LevelManager::ResetForTest();
    LocalizationManager::ResetForTest();
    StartupSteps::ResetForTest();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // Scenes().Reset frees the nodes without ending their owners: their tweens and tasks would
  // run on into the next test.
  static void DropMotions() {
    Tasks().StopAll();
    Tweens().KillAll();
  }
};

}  // namespace pf::test
