/*
 * Checks the conversions between screen pixels, canvas pixels, world units and a parent's local
 * space. The canvas is at least 720 x 1280 and grows along one axis to match the screen's shape,
 * and the scale factor follows from that. The tests therefore set the screen size before they
 * build or fit anything that depends on it. Conversions that cannot be done must return false and
 * write zero to their output.
 */
#include "engine/ui/canvas.hpp"

#include "engine/scene/camera.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

// The scale is the smaller of width / 720 and height / 1280, and the canvas is the screen divided
// by it. For 1536 x 2048 that is min(2.13, 1.6) = 1.6, giving 960 x 1280. An empty screen has no
// usable scale and falls back to the base size.
TEST(CanvasSize, FollowsThePortraitRule) {
  struct Case {
    Vec2 screen, canvas;
  } cases[] = {
      {{720, 1280}, {720, 1280}},    // exactly 16:9
      {{1080, 1920}, {720, 1280}},   // same shape, bigger
      {{1080, 2400}, {720, 1600}},   // taller than 16:9: width fixed
      {{1536, 2048}, {960, 1280}},   // 4:3 tablet: height fixed
      {{800, 1280}, {800, 1280}},    // 16:10
      {{0, 0}, {720, 1280}},         // no screen yet
  };
  for (auto& c : cases) {
    Vec2 got = Canvas::ReferenceSize(c.screen);
    EXPECT_NEAR(got.x, c.canvas.x, 0.01) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(got.y, c.canvas.y, 0.01) << c.screen.x << "x" << c.screen.y;
  }
}

class CanvasTest : public testing::SceneFixture {};

TEST_F(CanvasTest, CanvasPixelsMapToScreenAndBack) {
  Screen::SetSize({1080, 2400});
  Canvas* canvas = ui::MakeCanvas(&Root(), "Canvas");
  canvas->FitToScreen();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
  // A 100 x 100 box anchored bottom-right, 20 px in from the corner.
  Node* box = ui::MakeNode(&canvas->GetNode(), "Box", {1, 1}, {100, 100});
  // Canvas y runs downwards, so two negative offsets move the box left and up, into the canvas.
  box->Rect()->SetAnchoredPosition({-20, -20});
  Vec2 screen = box->Rect()->ScreenPosition();
  EXPECT_NEAR(screen.x, (720 - 20) * 1.5f, 0.01);
  EXPECT_NEAR(screen.y, (1600 - 20) * 1.5f, 0.01);
  Vec2 local;
  // Screen offsets are divided by the scale: -15 / 1.5 = -10 and -30 / 1.5 = -20.
  ASSERT_TRUE(box->Rect()->ScreenToLocal({screen.x - 15, screen.y - 30}, local));
  EXPECT_NEAR(local.x, -10, 0.01);  // pivot is the bottom-right corner
  EXPECT_NEAR(local.y, -20, 0.01);

  box->SetLocalScale(0);  // a squashed rect cannot take points: (0, 0) and false
  // Starts non-zero so that the check below proves the failed call overwrote it.
  local = {5, 5};
  EXPECT_FALSE(box->Rect()->ScreenToLocal(screen, local));
  EXPECT_EQ(local, (Vec2{0, 0}));
}

TEST_F(CanvasTest, SafeAreaInsetsInCanvasPixels) {
  Screen::SetSize({1080, 2400});
  // The area is x, y, width, height, which leaves 120 screen pixels above and 60 below. At scale
  // 1.5 these become 80 and 40.
  Screen::SetSafeArea({0, 120, 1080, 2400 - 120 - 60});
  Canvas* canvas = ui::MakeCanvas(&Root(), "Canvas");
  auto in = canvas->SafeInsets();
  EXPECT_NEAR(in.top, 80, 0.01);
  EXPECT_NEAR(in.bottom, 40, 0.01);
  EXPECT_NEAR(in.left, 0, 0.01);
}

TEST_F(CanvasTest, WorldCameraConvertsBothWaysAndFailsToZero) {
  Screen::SetSize({720, 1280});
  auto* cam = Root().AddChild("BoardCamera")->AddComponent<Camera>();
  cam->SetOrthoSize(6.4f);  // 100 px per unit on a 1280-high screen
  cam->SetPosition({2, 3});
  Vec2 s = cam->WorldToScreen({2.38f, 3.38f});
  EXPECT_NEAR(s.x, 360 + 38, 0.01);
  EXPECT_NEAR(s.y, 640 - 38, 0.01);  // world y up, screen y down
  Vec2 w = cam->ScreenToWorld(s);
  EXPECT_NEAR(w.x, 2.38f, 1e-4);
  EXPECT_NEAR(w.y, 3.38f, 1e-4);
  // With no visible height there is no scale to convert with, so the call has to report failure.
  cam->SetOrthoSize(0);
  Vec2 out{9, 9};
  EXPECT_FALSE(cam->WorldToScreen({1, 1}, out));
  EXPECT_EQ(out, (Vec2{0, 0}));
}

TEST(RectTransformMath, StretchAndSize) {
  auto root = Node::CreateRoot("r");
  auto* pr = root->AddComponent<RectTransform>();
  pr->SetSizeDelta({400, 200});
  Node* child = root->AddChild("c");
  auto* cr = child->AddComponent<RectTransform>();
  // The insets are left, top, right, bottom: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140
  // high.
  cr->Stretch(10, 20, 30, 40);
  EXPECT_EQ(cr->Size(), (Vec2{360, 140}));
  RectF r = cr->RectInParent();
  EXPECT_NEAR(r.x, -200 + 10, 0.01);  // parent's pivot is its centre
  EXPECT_NEAR(r.y, -100 + 20, 0.01);
  // SetSize must give the final size even though this rect took its size from the parent until
  // now.
  cr->SetSize({100, 50});
  EXPECT_EQ(cr->Size(), (Vec2{100, 50}));
}

}  // namespace
}  // namespace pf
