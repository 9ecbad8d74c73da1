/*
 * Feeds pointer and back-key events through whole engine frames and checks which callbacks fire
 * and how scroll content moves. A queue passed to Step is handled in order within one frame, so a
 * tap can be a single Step, while drags are spread over several to give the scroll view a speed.
 * InputTest puts a button in the middle of the screen, and ScrollTest swaps it for a list in the
 * same place, so kOn hits the target in both.
 */
#include <cmath>

#include "engine/input/pointer_router.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

using testing::Down;
using testing::Move;
using testing::Up;

class InputTest : public testing::SceneFixture {
 protected:
  InputTest() {
    canvas_ = ui::MakeCanvas(&Root(), "Canvas");
    button_ = ui::MakeButton(&canvas_->GetNode(), "ButtonPlay", "art/ui/button_green.svg", {200, 100});
    // Presses and clicks are counted apart, so a test can tell a button that ignored the press
    // from one that only lost its click.
    button_->OnClick([this] { ++clicks_; });
    button_->OnDown([this] { ++downs_; });
  }
  Canvas* canvas_;
  Button* button_;
  int clicks_ = 0, downs_ = 0;
  const Vec2 kOn{360, 640};
};

TEST_F(InputTest, TapClicksButDragOrReleaseElsewhereDoesNot) {
  // The wobble travels about 7.8 pixels, under the drag threshold. The 40-pixel drag stays inside
  // the button, which reaches from y 590 to 690, and even returns to its start, so it is the
  // distance moved that cancels the click, not where the finger ends.
  struct Case {
    const char* what;
    InputQueue events;
    int clicks;
  } cases[] = {
      {"tap", {Down(kOn), Up(kOn)}, 1},
      {"small wobble", {Down(kOn), Move(kOn + Vec2{6, 5}), Up(kOn + Vec2{6, 5})}, 1},
      {"drag past threshold and back", {Down(kOn), Move(kOn + Vec2{0, 40}), Move(kOn), Up(kOn)}, 0},
      {"release off the button", {Down(kOn), Up({20, 20})}, 0},
      {"press off, release on", {Down({20, 20}), Up(kOn)}, 0},
  };
  for (auto& c : cases) {
    clicks_ = 0;
    Step(c.events);
    EXPECT_EQ(clicks_, c.clicks) << c.what;
  }
}

TEST_F(InputTest, NonInteractableOrGroupLockedButtonIgnoresPresses) {
  button_->SetInteractable(false);
  Step({Down(kOn), Up(kOn)});
  // Unlocked again before the group is added, so the second press is refused by the group alone.
  button_->SetInteractable(true);
  canvas_->GetNode().AddComponent<CanvasGroup>()->SetInteractable(false);
  Step({Down(kOn), Up(kOn)});
  EXPECT_EQ(clicks_ + downs_, 0);
}

TEST_F(InputTest, SecondFingerIsCountedNotRouted) {
  Step({Down(kOn), Down({100, 100}, 1)});
  EXPECT_EQ(Pointer().TouchCount(), 2);
  EXPECT_EQ(downs_, 1);
  // The second finger lifts first, and this must not end or cancel the first finger's press.
  Step({Up({100, 100}, 1), Up(kOn)});
  EXPECT_EQ(Pointer().TouchCount(), 0);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(InputTest, ButtonHiddenMidPressGetsNoClick) {
  Step({Down(kOn)});
  // The button is active again by the time the finger lifts, so a check at release alone would
  // miss this. Hiding it has to drop the press itself.
  button_->GetNode().SetActive(false);
  button_->GetNode().SetActive(true);
  Step({Up(kOn)});
  EXPECT_EQ(clicks_, 0);
}

TEST_F(InputTest, BackKeyGoesToTheHandler) {
  int backs = 0;
  // No handler is set yet. This key press is dropped, not kept for later, which is why the final
  // count is 1.
  Step({{InputEvent::Kind::Back}});
  engine_.SetBackHandler([&] { ++backs; });
  Step({{InputEvent::Kind::Back}});
  EXPECT_EQ(backs, 1);
}

// A 300-high vertical list of ten 100-high rows; row buttons inside it.
class ScrollTest : public InputTest {
 protected:
  ScrollTest() {
    button_->GetNode().SetActive(false);
    view_ = ui::MakeScrollView(&canvas_->GetNode(), "List", {400, 300});
    for (int i = 0; i < 10; ++i) {
      auto* row = ui::MakeButton(&view_->Content()->GetNode(), "Row" + std::to_string(i), "", {400, 100});
      // The index is captured by value, so each row reports its own number.
      row->OnClick([this, i] { last_row_ = i; });
    }
    Step();
  }
  // Zero at the top of the list and more negative further down, to -700 at the bottom.
  float ContentY() const { return view_->Content()->AnchoredPosition().y; }
  // Moves the finger in equal steps, one per frame, then releases it in a frame of its own.
  // Drag(-200, 4) moves 50 pixels a frame. A negative dy is an upward drag, which shows later
  // rows.
  void Drag(float dy, int frames) {
    InputQueue q{Down(kOn)};
    Step(q);
    for (int i = 1; i <= frames; ++i) Step({Move(kOn + Vec2{0, dy * i / frames})});
    Step({Up(kOn + Vec2{0, dy})});
  }
  ScrollView* view_;
  int last_row_ = -1;
};

TEST_F(ScrollTest, TapOnRowClicksItDragScrollsInstead) {
  Step({Down(kOn), Up(kOn)});
  EXPECT_EQ(last_row_, 1);  // view top at 490: rows 0 490-590, 1 590-690
  last_row_ = -1;
  Drag(-100, 5);
  // The press began on row 1, but once it turns into a scroll the row must not get a click.
  EXPECT_EQ(last_row_, -1);
  EXPECT_LT(ContentY(), -90);
}

TEST_F(ScrollTest, FlingCoastsThenStopsInsideBounds) {
  Drag(-200, 4);  // a quick flick up
  float released = ContentY();
  EXPECT_GT(std::fabs(view_->Velocity().y), 100);
  Steps(10);
  EXPECT_LT(ContentY(), released);  // kept moving
  // Far more frames than the coasting needs, so the speed must have died out completely.
  Steps(600);
  EXPECT_EQ(view_->Velocity(), (Vec2{0, 0}));
  EXPECT_GE(ContentY(), -700.5f);  // 1000 content - 300 view
  EXPECT_LE(ContentY(), 0.5f);
}

TEST_F(ScrollTest, ElasticSpringsBackClampedNeverOvershoots) {
  // The view is elastic unless told otherwise, so this pull goes past the edge and the following
  // frames bring it back.
  Drag(150, 6);  // pull down past the top
  EXPECT_GT(ContentY(), 10);
  EXPECT_LT(ContentY(), 150);  // rubber band gives less than the finger
  Steps(120);
  EXPECT_NEAR(ContentY(), 0, 0.5f);

  view_->SetMovement(ScrollView::Movement::Clamped);
  // Read straight after release, when the elastic view was still displaced, so a leftover rubber
  // band would show here.
  Drag(150, 6);
  EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollTest, NormalisedPositionAndStop) {
  EXPECT_NEAR(view_->VerticalPosition(), 1, 1e-4);  // starts at the top
  Vec2 seen{-1, -1};
  view_->ValueChanged().Connect(*view_, [&](Vec2 p) { seen = p; });
  // Position 1 is the top and 0 the bottom, so y = -700 x (1 - position), and 0.5 gives -350. The
  // content moves at once, without a frame in between.
  view_->SetVerticalPosition(0);
  EXPECT_NEAR(ContentY(), -700, 0.01);
  view_->SetVerticalPosition(0.5f);
  EXPECT_NEAR(ContentY(), -350, 0.01);
  Step();
  EXPECT_NEAR(seen.y, 0.5f, 1e-4);
  view_->SetVelocity({0, 500});
  // Without this, the speed set above would carry the content away from -350 in the next frame.
  view_->StopMovement();
  Step();
  EXPECT_NEAR(ContentY(), -350, 0.01);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The way window code builds and wires a panel.
TEST_F(InputTest, WindowBuiltWithTheFactoryClosesFromItsButton) {
  button_->GetNode().SetActive(false);
  bool closed = false;
  Node* root = &canvas_->GetNode();
  auto* panel = ui::MakeImage(root, "Panel", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {600, 800});
  auto* title = ui::MakeText(panel, "TextTitle", "Settings", 44);
  auto* close = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {1, 0});
  close->OnClick([&] { closed = true; });
  // Nodes are found by their names along the path, so the names given to the factory matter to the
  // code that looks them up.
  EXPECT_EQ(root->Find("Panel/TextTitle"), &title->GetNode());
  // The panel's top-right corner is at (660, 240). The 80 x 80 button is anchored there and lies
  // inside it, so its middle is (620, 280).
  Step({Down({360 + 300 - 40, 640 - 400 + 40}), Up({360 + 300 - 40, 640 - 400 + 40})});  // the top-right corner
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace pf
