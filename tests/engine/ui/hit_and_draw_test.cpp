/*
 * Checks that hit testing and drawing follow the same tree, sorting order, masks and visibility.
 * Panels all sit at the same centre, so only their order or state decides which one is hit or ends
 * up on top. HitAt() sees changes to the tree at once, while Sprites() and the draw list show the
 * last frame, so a Step has to come before they are read.
 */
#include <algorithm>

#include "engine/scene/scene_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

class UiTest : public testing::SceneFixture {
 protected:
  // A full-screen canvas with a centred 200 x 200 image.
  Image* Panel(const char* name, int order) {
    Canvas* c = ui::MakeCanvas(&Root(), std::string(name) + "Canvas", order);
    return ui::MakeImage(&c->GetNode(), name, std::string("art/") + name + ".svg", {0.5f, 0.5f}, {200, 200});
  }
  Node* HitAt(Vec2 p) { return hits_.Raycast(p).node; }
  // Keeps draw order, back to front, and leaves out text and clip commands.
  std::vector<std::string> Sprites() {
    std::vector<std::string> out;
    for (auto& c : engine_.LastDrawList().commands)
      if (c.kind == DrawCommand::Kind::Sprite) out.push_back(c.sprite.sprite);
    return out;
  }
  HitTester hits_;
  // The middle of a 720 x 1280 canvas. A 200 x 200 panel around it covers x 260 to 460 and y 540
  // to 740.
  const Vec2 kCentre{360, 640};
};

TEST_F(UiTest, HigherSortingOrderIsHitAndDrawnLast) {
  Image* top = Panel("top", 10);
  Image* low = Panel("low", 2);  // built later but sorted below
  EXPECT_EQ(HitAt(kCentre), &top->GetNode());
  Step();
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"art/low.svg", "art/top.svg"}));
  // A nested canvas overriding sorting lifts its subtree above the other canvas.
  Canvas* lift = ui::MakeCanvas(&low->GetNode(), "Lift", 20);
  Image* badge = ui::MakeImage(&lift->GetNode(), "badge", "art/badge.svg", {0.5f, 0.5f}, {50, 50});
  EXPECT_EQ(HitAt(kCentre), &badge->GetNode());
}

TEST_F(UiTest, HitsPassThroughInactiveNonTargetsAndOpenCanvasGroups) {
  Image* below = Panel("below", 0);
  Image* above = Panel("above", 1);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
  } cases[] = {
      {"inactive", [&] { above->GetNode().SetActive(false); }, [&] { above->GetNode().SetActive(true); }},
      {"not a raycast target", [&] { above->SetRaycastTarget(false); }, [&] { above->SetRaycastTarget(true); }},
      {"group lets rays through",
       [&] { above->GetNode().Parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
       [&] { above->GetNode().Parent()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true); }},
      {"disabled graphic", [&] { above->SetEnabled(false); }, [&] { above->SetEnabled(true); }},
  };
  // Each round first expects the upper image to be hit, which also proves that the previous
  // round's undo worked. The group case adds its component to the canvas node in change, so undo
  // fetches that same component instead of adding a second one.
  for (auto& c : cases) {
    EXPECT_EQ(HitAt(kCentre), &above->GetNode()) << c.what;
    c.change();
    EXPECT_EQ(HitAt(kCentre), &below->GetNode()) << c.what;
    c.undo();
  }
}

TEST_F(UiTest, MaskClipsDrawingAndHits) {
  Image* view = Panel("view", 0);
  view->GetNode().AddComponent<Mask>();
  Image* row = ui::MakeImage(&view->GetNode(), "row", "art/row.svg", {0.5f, 0}, {200, 100});
  // The view spans y 540 to 740. The row's top is 150 below the view's top, so it spans 690 to 790
  // and is cut at 740. The two probes below are at y 715 and 765.
  row->GetNode().Rect()->SetAnchoredPosition({0, 150});  // half of it hangs below the view
  EXPECT_EQ(HitAt({360, 640 + 50 + 25}), &row->GetNode());   // inside view and row
  EXPECT_EQ(HitAt({360, 640 + 100 + 25}), nullptr);           // row only, clipped
  Step();
  auto& cmds = engine_.LastDrawList().commands;
  // The view's own image comes first, outside the clip. Then the clip is pushed, the row is drawn
  // and the clip is popped. The size is asserted because the lines below index into the list.
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::PushClip);
  EXPECT_EQ(cmds[1].clip, (RectF{260, 540, 200, 200}));
  EXPECT_EQ(cmds[2].sprite.sprite, "art/row.svg");
  EXPECT_EQ(cmds[3].kind, DrawCommand::Kind::PopClip);
}

// Rasterising only for screenshots: frames in between draw nothing, and the asked frame draws
// the tree as it is then, not as it was when last drawn.
TEST_F(UiTest, ScreenshotOnlyRunDrawsTheCurrentFrameWhenAsked) {
  engine_.SetRasterOnlyForScreenshots(true);
  Image* a = Panel("a", 0);
  Steps(2);
  EXPECT_EQ(renderer_.DrawCount(), 0);
  // Changes the tree while nothing is being drawn. A draw list kept from an earlier frame would
  // still show "a" and lack "b".
  a->GetNode().SetActive(false);
  Panel("b", 1);
  Steps(2);
  EXPECT_EQ(renderer_.DrawCount(), 0);
  InputEvent shot{InputEvent::Kind::Screenshot};
  shot.path = "unused.png";
  // The request travels as an input event, and the frame that receives it is the one that draws.
  Step({shot});
  EXPECT_EQ(renderer_.DrawCount(), 1);
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"art/b.svg"}));
}

TEST_F(UiTest, DrawListIsTreeOrderWithGroupAlphaAndNoInactive) {
  Image* panel = Panel("panel", 0);
  auto* group = panel->GetNode().AddComponent<CanvasGroup>();
  // A group's alpha applies to the graphic on its own node and multiplies down the tree: "a" gets
  // 0.5 x 0.5 = 0.25, while "b", outside the inner group, stays at 0.5.
  group->SetAlpha(0.5f);
  Node* inner = ui::MakeNode(&panel->GetNode(), "inner");
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  ui::MakeImage(inner, "a", "art/a.svg");
  ui::MakeText(inner, "label", "Hi", 30);
  ui::MakeImage(&panel->GetNode(), "b", "art/b.svg");
  ui::MakeImage(&panel->GetNode(), "hidden", "art/hidden.svg")->GetNode().SetActive(false);
  Step();
  auto& cmds = engine_.LastDrawList().commands;
  // The inner node has no graphic and adds no command, and neither does the hidden image. That
  // leaves panel, a, label and b.
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_EQ(cmds[0].sprite.sprite, "art/panel.svg");
  EXPECT_FLOAT_EQ(cmds[0].alpha, 0.5f);
  EXPECT_EQ(cmds[1].sprite.sprite, "art/a.svg");
  EXPECT_FLOAT_EQ(cmds[1].alpha, 0.25f);
  EXPECT_EQ(cmds[2].kind, DrawCommand::Kind::Text);
  EXPECT_EQ(cmds[2].text.text, "Hi");
  EXPECT_EQ(cmds[3].sprite.sprite, "art/b.svg");
  EXPECT_FLOAT_EQ(cmds[3].alpha, 0.5f);
}

}  // namespace
}  // namespace pf
