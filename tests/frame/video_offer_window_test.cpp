/*
 * Takes one offer window through closing, hiding and a second showing, and counts the clicks that
 * VideoOfferWindow lets through. OfferWindow adds the results of ClickGet and ClickClose to its
 * counters, and Pay marks the showing as paid. The same object serves both showings, so the
 * counters run on through the whole test.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/video_offer_window.hpp"
#include "frame_env.hpp"

namespace pf {
namespace {

class OfferWindow final : public VideoOfferWindow {
 public:
  OfferWindow() : VideoOfferWindow({"Title", "Body", "Get"}) {}
  // An accepted click adds 1 and a refused one adds 0.
  void Get_Click() override { videosAsked += ClickGet(); }
  void Close_Click() override { closes += ClickClose(); }
  void Pay() { paid_ = true; }
  int videosAsked = 0, closes = 0;

 protected:
  void Awake() override { BindClicks(); }
};

class VideoOfferWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PanelHelper::RegisterWindow("OfferWindow", [](Node& w) { w.AddComponent<OfferWindow>(); });
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
  }
  // Gives null when the window does not open, which the caller has to check.
  OfferWindow* Open() {
    OfferWindow* window = nullptr;
    PanelHelper::Instance().OpenWindow("OfferWindow", [&](Node* w) { window = w->GetComponent<OfferWindow>(); });
    env.Frames(1);
    return window;
  }
  test::FrameEnv env;
};

TEST_F(VideoOfferWindowTest, ClosingEndsTheOfferOnceAndAShowingStartsAfresh) {
  OfferWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->AwaitingVideo());
  w->Get_Click();
  w->mAc_ESC(nullptr);  // the back key closes like the button
  w->Close_Click();
  w->Get_Click();
  EXPECT_EQ(w->videosAsked, 1) << "no video once closing began";
  EXPECT_EQ(w->closes, 1) << "a second close finds the window already closing";

  PanelHelper::Instance().HideWindow("OfferWindow");
  w->Close_Click();
  EXPECT_FALSE(w->AwaitingVideo());
  EXPECT_EQ(w->closes, 1) << "a hidden window does not close";

  // Reopening starts the offer afresh but keeps the counters: from here videosAsked stays at 1 and
  // closes goes from 1 to 2.
  ASSERT_EQ(Open(), w);
  EXPECT_TRUE(w->AwaitingVideo());
  w->Pay();
  EXPECT_FALSE(w->AwaitingVideo());
  w->Get_Click();
  EXPECT_EQ(w->videosAsked, 1) << "a paid showing asks for no second video";
  // Payment blocks another video but not the closing.
  w->Close_Click();
  EXPECT_EQ(w->closes, 2);
}

}  // namespace
}  // namespace pf
