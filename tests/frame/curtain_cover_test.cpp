// The curtain cover runs its opener's callback once while the screen is covered.
#include <gtest/gtest.h>

#include "engine/scene/scene_registry.hpp"
#include "engine/scene/node.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/windows/curtain_cover_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame_env.hpp"

namespace pf {
namespace {

// Opens the same window type four times: with a callback, without one, with one but hidden early,
// and without one again. A callback surviving from an earlier opening would raise the count above
// 1.
TEST(CurtainCover, AnOpenerThatSetsNoCallbackNeverRunsTheLastOnesAgain) {
  test::FrameEnv env;
  RegisterAppScenes();
  RegisterAppWindows();
  SceneRegistry::Register("level_Main", 4, [](Node& root) { root.AddChild("Map"); });
  Scenes().Load(4);
  env.Frames(2);
  int covered = 0;
  PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType, [&](Node* w) {
    w->GetComponent<CurtainCoverWindow>()->SetCoveredCallback([&] { ++covered; });
  });
  // 120 frames, enough for the curtain to cover, run the callback and close by itself: nothing
  // here hides it.
  env.Seconds(2);
  EXPECT_EQ(covered, 1);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(CurtainCoverWindow::kType));
  PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType);
  env.Seconds(2);
  EXPECT_EQ(covered, 1) << "the next cover starts with no callback";
  // Hidden before it covers: its callback goes with it.
  PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType, [&](Node* w) {
    w->GetComponent<CurtainCoverWindow>()->SetCoveredCallback([&] { ++covered; });
  });
  // 18 frames, which ends before the screen is covered, so the callback is still pending when the
  // window is hidden.
  env.Seconds(0.3);
  PanelHelper::Instance().HideWindow(CurtainCoverWindow::kType);
  PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType);
  env.Seconds(2);
  EXPECT_EQ(covered, 1);
}

}  // namespace
}  // namespace pf
