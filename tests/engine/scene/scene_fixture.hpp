/*
 * Gives scene tests a clean engine without a window, plus short helpers for pointer events. The
 * scene tree, the pointer router and the safe area are shared by the whole process, so the
 * constructor resets them before it loads the empty scene.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/screen.hpp"

namespace pf::testing {

constexpr double kFrame = 1.0 / 60;

// A fresh tree with one empty active scene, a headless engine and fixed 1/60 s steps.
class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() : renderer_(720, 1280), engine_(&renderer_) {
    Log::SetMinimumLevel(LogLevel::Error);
    Scenes().Reset();
    Pointer().Reset();
    Screen::ResetSafeArea();
    scene_ = Scenes().LoadBuilt("test", 0, nullptr, false);
  }
  ~SceneFixture() override {
    Scenes().Reset();
    Pointer().Reset();
  }
  Node& Root() { return scene_->Root(); }
  void Step(const InputQueue& input = {}) { engine_.Step(kFrame, input); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }

  // Declared before engine_, which is built with its address: members are destroyed in reverse
  // order, so the renderer outlives the engine.
  NullRenderer renderer_;
  Engine engine_;
  Scene* scene_ = nullptr;
};

inline InputEvent Down(Vec2 p, int id = 0) { return {InputEvent::Kind::PointerDown, p, id}; }
inline InputEvent Move(Vec2 p, int id = 0) { return {InputEvent::Kind::PointerMove, p, id}; }
inline InputEvent Up(Vec2 p, int id = 0) { return {InputEvent::Kind::PointerUp, p, id}; }

}  // namespace pf::testing
