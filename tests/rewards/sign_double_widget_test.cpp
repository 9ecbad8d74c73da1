/*
 * Tests the widget that offers to double the sign-in prizes, stepping frames through its timed
 * opening. Show fills the cells, pops them one after another and then brings the double and
 * no-thanks buttons. The clicks run the callbacks given to Show and leave the widget visible.
 * Switching its node off in between must end the sequence for good.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/frame_env.hpp"
#include "frame/ui/ui_helper.hpp"
#include "player/progress_manager.hpp"
#include "rewards/signin/seven_day_manager.hpp"
#include "rewards/signin/sign_double_widget.hpp"

namespace pf {
namespace {

// The double offer on its own, for a new player (level 0, no claims): the no-thanks button
// comes with the double button.
class SignDoubleWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The delay of the no-thanks button depends on level and claim count, so both singletons start
    // afresh to give the new player's delay of 0.
    ProgressManager::ResetInstanceForTest();
    SevenDayManager::ResetInstanceForTest();
    Scenes().LoadBuilt("sign", 4, [this](Node& root) {
      Node* canvas = root.AddChild("Canvas");
      canvas->AddComponent<Canvas>();
      widget = SignDoubleWidget::Make(canvas, 4);
    }, false);
    widget->GetNode().SetActive(true);
    env.Frames(1);
  }
  void TearDown() override {
    SevenDayManager::ResetInstanceForTest();
    ProgressManager::ResetInstanceForTest();
  }
  float IconScale(int cell) { return widget->mElementList[size_t(cell)]->mIcon->GetNode().LocalScale().x; }
  bool DoubleShown() { return widget->mButtonDouble->ActiveSelf(); }
  bool NoThanksShown() { return widget->mButtonNoThanks->ActiveSelf(); }
  void Offer() {
    // Three prizes for four cells, which leaves the last cell without one.
    widget->Show({{0, ItemKind::gold, 200, "gold", "200", {}},
                  {1, ItemKind::live_Infinite, 30, "live_Infinite", "30m", {}},
                  {2, ItemKind::prop_hammer, 2, "prop_hammer", "2", {}}},
                 [this] { ++doubles; }, [this] { ++declines; });
  }

  test::FrameEnv env;
  SignDoubleWidget* widget = nullptr;
  int doubles = 0, declines = 0;
};

TEST_F(SignDoubleWidgetTest, CellsPopATenthApartThenTheButtonsAndEachButtonOnlyCallsBack) {
  Offer();
  EXPECT_FALSE(widget->mElementList[3]->GetNode().ActiveSelf()) << "a cell without a prize hides";
  // The looks fall between the steps, at 0.05, 0.15, 0.25 and 0.35 s, so a frame more or less does
  // not change the result. Cells start at about 0, 0.1 and 0.2 s, the double button at 0.3 s.
  env.Seconds(0.05);
  EXPECT_GT(IconScale(0), 0.f);
  EXPECT_EQ(IconScale(1), 0.f);
  env.Seconds(0.1);
  EXPECT_GT(IconScale(1), 0.f);
  EXPECT_EQ(IconScale(2), 0.f);
  env.Seconds(0.1);
  EXPECT_GT(IconScale(2), 0.f);
  EXPECT_FALSE(DoubleShown()) << "the button waits for the third cell";
  env.Seconds(0.1);
  EXPECT_TRUE(DoubleShown());
  env.Seconds(0.05);
  EXPECT_TRUE(NoThanksShown()) << "a new player may decline at once";
  env.Seconds(0.5);
  EXPECT_EQ(widget->mElementList[0]->mTextNum->GetText(), "×200");
  // The cell shows the prize's ready-made label, "30m", and not its bare count of 30.
  EXPECT_EQ(widget->mElementList[1]->mTextNum->GetText(), "×30m");

  // The double button's clickable part is a child named Image, while the no-thanks node carries
  // its Button itself.
  FindButton(*widget->mButtonDouble, "Image")->Click();
  widget->mButtonNoThanks->GetComponent<Button>()->Click();
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(declines, 1);
  EXPECT_TRUE(widget->GetNode().ActiveSelf()) << "the window hides it, not the widget";
}

TEST_F(SignDoubleWidgetTest, HidingItMidwayDropsTheButtonsAndTheNextShowingStartsWithout) {
  Offer();
  env.Seconds(0.5);
  ASSERT_TRUE(DoubleShown());
  // Off and on again without a frame in between, so the buttons must be hidden by the switching
  // itself.
  widget->GetNode().SetActive(false);
  widget->GetNode().SetActive(true);
  EXPECT_FALSE(DoubleShown());
  EXPECT_FALSE(NoThanksShown());
  Offer();
  // At 0.15 s the double button is still to come. The second of waiting after the switch would be
  // long enough for a merely paused sequence to show it.
  env.Seconds(0.15);
  widget->GetNode().SetActive(false);
  widget->GetNode().SetActive(true);
  env.Seconds(1);
  EXPECT_FALSE(DoubleShown()) << "a hidden sequence does not go on";
}

}  // namespace
}  // namespace pf
