/*
 * Runs tweens that target nodes and images through Engine::Step, so timing, scene activity and
 * component removal all take part. Each test starts its tweens on a small panel, backdrop and
 * image tree, steps whole frames of 1/60 s, and reads the values back from the nodes.
 */
#include "engine/ui/node_tweens.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {
namespace {

// Node tweens driven by the real frame loop at 1/60 s.
class NodeTweensTest : public ::testing::Test {
 protected:
  NodeTweensTest() : renderer(720, 1280), engine(&renderer) {
    Log::SetMinimumLevel(LogLevel::Error);
    // Scenes() is shared between tests, so whatever an earlier one left is cleared before this
    // tree is built.
    Scenes().Reset();
    scene = Scenes().LoadBuilt("tweens", 0, nullptr, false);
    panel = scene->Root().AddChild("panel");
    panel->AddComponent<RectTransform>();
    backdrop = panel->AddChild("backdrop");
    backdrop->AddComponent<RectTransform>();
    image = backdrop->AddComponent<Image>();
  }
  ~NodeTweensTest() override {
    // Tweens go first, while the nodes and image they write to still exist.
    Tweens().KillAll();
    Scenes().Reset();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Declared before engine, which is given its address: members are built in this order and
  // destroyed in reverse.
  NullRenderer renderer;
  Engine engine;
  Scene* scene = nullptr;
  Node* panel = nullptr;
  Node* backdrop = nullptr;
  Image* image = nullptr;
};

TEST_F(NodeTweensTest, PopInScalesThePanelAndFadesTheBackdrop) {
  panel->SetLocalScale(0.2f);
  image->SetAlpha(0);
  Sequence{}
      .Append(ScaleTo(*panel, 1.05f, 0.2f, Ease::OutSine))
      .Append(ScaleTo(*panel, {0.95f, 0.975f}, 0.1f, Ease::OutSine))
      .Append(ScaleTo(*panel, 1, 0.1f, Ease::OutSine))
      .Run(panel);
  // Runs beside the sequence. Its 0.3 s end at frame 18, together with the second scale step (0.2
  // + 0.1 s).
  FadeTo(*image, 0.8f, 0.3f).Run();
  Steps(12);
  EXPECT_NEAR(panel->LocalScale().x, 1.05f, 1e-4f);
  Steps(6);
  EXPECT_NEAR(panel->LocalScale().y, 0.975f, 1e-4f);
  EXPECT_NEAR(image->Alpha(), 0.8f, 1e-4f);
  Steps(6);
  EXPECT_NEAR(panel->LocalScale().x, 1, 1e-4f);
}

TEST_F(NodeTweensTest, DisabledNodeAndRemovedComponentEndTheirTweens) {
  int completed = 0;
  auto move = LocalMoveTo(*panel, {100, 0}, 1).OnComplete([&] { ++completed; }).Run();
  auto spin = RotateTo(*backdrop, 90, 1).Run();
  auto fade = FadeTo(*image, 0, 1).Run();
  Steps(10);
  panel->SetActive(false);
  EXPECT_FALSE(move.IsAlive());
  EXPECT_FALSE(spin.IsAlive());  // the child went inactive with it
  EXPECT_FALSE(fade.IsAlive());
  EXPECT_EQ(completed, 0);

  panel->SetActive(true);
  auto scale = ScaleTo(*backdrop, 2, 1).Run();
  fade = FadeTo(*image, 0, 1).Run();
  Steps(2);
  image->Destroy();
  Steps(1);
  EXPECT_FALSE(fade.IsAlive());  // guarded by the image
  EXPECT_TRUE(scale.IsAlive());  // the node's own tween plays on
}

TEST_F(NodeTweensTest, UiJumpRisesOnScreenAndRotationTakesTheShortWay) {
  // From -170 to 170 the short way is 20 degrees down, so the tween ends at -190 rather than 170
  // and passes -180 at half time.
  backdrop->SetRotation(-170);
  RotateTo(*backdrop, 170, 0.5f, Ease::Linear).Run();
  float highest = 0;
  JumpTo(*panel, {200, 0}, 100, 1, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    // Screen y grows downward, so a jump of height 100 shows as a lowest y of -100, reached at
    // frame 15, halfway through the 0.5 s.
    highest = std::min(highest, panel->LocalPosition().y);
  }).Run();
  Steps(15);
  EXPECT_NEAR(backdrop->Rotation(), -180, 1e-3f);
  Steps(20);
  EXPECT_NEAR(highest, -100, 1e-3f);
  EXPECT_NEAR(panel->LocalPosition().x, 200, 1e-3f);
  EXPECT_NEAR(panel->LocalPosition().y, 0, 1e-3f);
  EXPECT_NEAR(backdrop->Rotation(), -190, 1e-3f);
}

}  // namespace
}  // namespace pf
