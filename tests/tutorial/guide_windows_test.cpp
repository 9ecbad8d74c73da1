// The guide windows' step machine on a headless engine without a board: steps one frame after
// a show, one step per "GuideNext", timed steps, a guide with nothing to point at, the hand's
// loop, texts on a language change, and the variant guides' flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.hpp"
#include "engine/preferences.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_fixture.hpp"
#include "tutorial/guide_hand.hpp"
#include "tutorial/guide_window.hpp"
#include "tutorial/simple_guide_window.hpp"
#include "tutorial/test_b_guide_manager.hpp"
#include "tutorial/tutorial_windows.hpp"

namespace pf::test {
namespace {

// Gives each test an engine without a display and a level scene with nothing in it. With no board,
// guides that look for a prop or a cube find none, which several tests rely on.
class Guides : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterTutorialWindows();
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
  }
  void TearDown() override {
    // One test switches to German, and the language sits in a singleton, so it is put back here
    // for the tests that follow.
    LocalizationManager::Instance().SetLanguage(LanguageType::English);
    Scenes().Reset();
    PanelHelper::ResetForTest();
    PlayerFixture::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Adding 0.5 before the cut rounds to the nearest frame, so a product just under a whole number
  // loses no frame: 0.2 s gives 12 frames.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  // Opens the window and returns its guide at once, before any frame has run, so a test can see
  // the state ahead of the first step. Null when no such window came up.
  GuideWindow* Open(const std::string& type) {
    PanelHelper::Instance().OpenWindow(type);
    Node* w = PanelHelper::Instance().GetWindow(type);
    return w ? w->GetComponent<GuideWindow>() : nullptr;
  }
  static bool Shown(const Node* n) { return n && n->ActiveInHierarchy(); }
  bool IsOpen(const std::string& type) { return PanelHelper::Instance().IsOpen(type); }
  // Declared ahead of engine, which takes its address, so it is built first and destroyed last.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
};

TEST_F(Guides, StepsStartAFrameAfterTheShowAndFollowEachGuideNext) {
  struct Case {
    const char* window;
    int signals;  // "GuideNext" in one frame, a frame after the show
    int step;
    bool open;
    bool waitsAFrame = true;  // the power guide starts as it shows
  };
  const Case cases[] = {
      {"GuideWindow_Bear", 0, 0, true},
      {"GuideWindow_Bear", 1, 1, true},   // closes 0.1 s after its last step
      {"GuideWindow_Bear", 2, 2, true},   // a step past the last does nothing
      {"GuideWindow_Power", 1, 1, true, false},
  };
  for (const Case& c : cases) {
    GuideWindow* g = Open(c.window);
    ASSERT_NE(g, nullptr) << c.window;
    // Read before any frame has run: the bear guide is still blank here, while the power guide
    // already shows its tip.
    EXPECT_EQ(Shown(g->mTip_1), !c.waitsAFrame) << c.window << ": blank until the first step";
    Frames(2);
    EXPECT_EQ(g->mStep, 0) << c.window;
    // No frame runs between the signals, so each one has to move the step within the call itself.
    // Two signals take the bear guide from step 0 to 2 and still leave it open.
    for (int i = 0; i < c.signals; ++i) Tutorial().guideNext(c.window);
    EXPECT_EQ(g->mStep, c.step) << c.window;
    EXPECT_EQ(IsOpen(c.window), c.open) << c.window;
    if (c.signals > 0) {
      Seconds(0.2);
      EXPECT_FALSE(IsOpen(c.window)) << c.window << " closes after its last step";
    }
    // The case without signals leaves its window open, so it is hidden here; otherwise the next
    // case would not begin with a fresh show.
    PanelHelper::Instance().HideWindow(c.window);
    Frames(1);
  }
}

TEST_F(Guides, AShownAgainGuideRestartsBlankAtStepZero) {
  GuideWindow* g = Open("GuideWindow_Bear");
  Frames(2);
  Tutorial().guideNext("GuideWindow_Bear");
  Seconds(0.2);
  ASSERT_FALSE(IsOpen("GuideWindow_Bear"));
  Open("GuideWindow_Bear");
  // The pointer from the first show still serves: closing hides the window without freeing it, and
  // the second Open shows the same one. Its tip and button must be blank again, although the first
  // run had turned them on.
  EXPECT_FALSE(Shown(g->mTip_1));
  EXPECT_FALSE(Shown(g->mNext));
  Frames(2);
  EXPECT_EQ(g->mStep, 0);
  EXPECT_TRUE(Shown(g->mTip_1));
  EXPECT_TRUE(Shown(g->mNext));
}

TEST_F(Guides, AGuideNextToAClosedGuideIsDropped) {
  GuideWindow* g = Open("GuideWindow_Bear");
  Frames(2);
  PanelHelper::Instance().HideWindow("GuideWindow_Bear");
  Tutorial().guideNext("GuideWindow_Bear");
  // A closed guide keeps its step. Had the signal been taken, the step would be 1.
  EXPECT_EQ(g->mStep, 0);
}

TEST_F(Guides, GuidesWithNothingToPointAtCloseAtOnce) {
  // No board: no lit group, no prop, no touching props.
  for (const char* w : {"Guide_1_Window", "Guide_5_Window", "GuideWindow_Balloon", "TestBGuide_Cube"}) {
    Open(w);
    Frames(2);
    EXPECT_FALSE(IsOpen(w)) << w;
  }
  // Unlike the four above, this guide does open without a board and waits at its first step; it
  // closes after the signal, when the next step finds no prop.
  Open("TestBGuide_Prop");
  Frames(2);
  Tutorial().guideNext("TestBGuide_Prop");
  Seconds(0.5);
  EXPECT_FALSE(IsOpen("TestBGuide_Prop")) << "no prop left to tap";
}

TEST_F(Guides, ABoosterGuideWithNoCubeToPointAtFreesTheBoostersAndCloses) {
  std::vector<ItemKind> restricted;
  // Records each restriction in order, so back() is the one now in force.
  Tutorial().restrictBoosters = [&](ItemKind k) { restricted.push_back(k); };
  GuideWindow* g = Open("GuideWindow_Hammer");
  Frames(2);
  ASSERT_EQ(g->mStep, 0);
  EXPECT_EQ(restricted.back(), ItemKind::prop_hammer) << "only the hammer slot takes taps";
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().hammer, 1) << "topped up to one";
  Tutorial().guideNext("GuideWindow_Hammer");  // the slot was tapped; no board, so no cube
  // Checked without running a frame: the missing cube closes the guide within the signal itself.
  EXPECT_FALSE(IsOpen("GuideWindow_Hammer"));
  // Without this release the hammer restriction would outlast the guide, and the other boosters
  // would stay blocked.
  EXPECT_EQ(restricted.back(), ItemKind::autoMax);
  // The hook refers to a local vector of this test, so it must not stay set once the test returns.
  Tutorial().restrictBoosters = nullptr;
}

TEST_F(Guides, TheBoosterUnlockTipWaitsBehindItsBlockerThenContinueCloses) {
  GuideWindow* g = Open("GuideWindow_PropUnlock");
  Frames(2);
  Node* block = g->GetNode().FindDeep("Block");
  EXPECT_TRUE(Shown(block));
  EXPECT_FALSE(Shown(g->mTip_1));
  // With the two frames above this makes 44 frames, about 0.73 s, and the blocker still holds. The
  // next 12 frames reach about 0.93 s, so the timed step has to fall between the two.
  Seconds(0.7);
  EXPECT_EQ(g->mStep, 0);
  Seconds(0.2);
  EXPECT_EQ(g->mStep, 1);
  EXPECT_FALSE(Shown(block));
  EXPECT_TRUE(Shown(g->GetNode().FindDeep("ButtonContinue")));
  g->OnNextClick();
  // Both clicks count, taking the step from 1 to 3, but the second lands on a guide that is
  // already closing and must do no harm.
  g->OnNextClick();  // a double tap closes once
  EXPECT_EQ(g->mStep, 3);
  Seconds(0.2);
  EXPECT_FALSE(IsOpen("GuideWindow_PropUnlock"));
}

TEST_F(Guides, TipsFollowTheLanguageBoldBeyondEnglish) {
  GuideWindow* g = Open("GuideWindow_Bear");
  Frames(2);
  Text* label = g->mTip_1->FindDeep("Text")->GetComponent<Text>();
  const std::string english = label->GetText();
  EXPECT_FALSE(english.empty());
  EXPECT_FALSE(label->Bold());
  // The guide stays open and is not shown again, so the label has to follow the change of language
  // by itself.
  LocalizationManager::Instance().SetLanguage(LanguageType::German);
  EXPECT_NE(label->GetText(), english);
  EXPECT_TRUE(label->Bold());
}

TEST_F(Guides, TheHandLoopsFromItsStartMarkAfterAShortDelay) {
  GuideWindow* g = Open("TestBGuide_Prop");  // stays at its first step without a signal
  Frames(2);
  ASSERT_NE(g->mHand, nullptr);
  auto* hand = g->mHand->GetComponent<GuideHand>();
  g->mHand->SetActive(true);
  const Vec2 start = hand->mStartPos->Rect()->AnchoredPosition();
  const Vec2 end = hand->mEndPos->Rect()->AnchoredPosition();
  // Reads the position anew on each call, since the hand moves between the checks.
  auto at = [&] { return hand->mHand->Rect()->AnchoredPosition(); };
  Seconds(0.1);
  EXPECT_EQ(at().x, start.x) << "still in its delay";
  // The 0.1 s already run is taken off, and one frame more, so the hand is read just before the
  // end of its move and not after the loop has sent it back. That last frame is why 1.5 units of
  // difference are allowed.
  Seconds(GuideHand::kDelay + hand->Duration() - 0.1 - 1.0 / 60);
  EXPECT_NEAR(at().y, end.y, 1.5);
  // Switched off and on near the end mark, so a hand that merely resumed would be far from the
  // start one frame later.
  g->mHand->SetActive(false);
  g->mHand->SetActive(true);
  Frames(1);
  EXPECT_EQ(at().x, start.x) << "shown again, it starts over";
}

TEST(SimpleGuideText, ALanguageOutsideTheTwelveGivesAnEmptyTip) {
  GuideData d;
  d.texts[0] = "en";
  d.texts[11] = "tr";
  // Valid indexes are 0 to 11, so 12 and -1 are the nearest ones outside at either end.
  EXPECT_EQ(GuideWindow_Simple::GetText(d, 0), "en");
  EXPECT_EQ(GuideWindow_Simple::GetText(d, 11), "tr");
  EXPECT_EQ(GuideWindow_Simple::GetText(d, 12), "");
  EXPECT_EQ(GuideWindow_Simple::GetText(d, -1), "");
}

TEST_F(Guides, APlayerWhoIsNotNewNeverSeesTheVariantGuides) {
  TestBGuideManager& m = TestBGuideManager::Instance();
  // True stands for a new player, whose flags start at 0, meaning not yet shown. False sets both
  // to 1, as if the guides had been seen.
  m.InitForVariant(true);
  EXPECT_EQ(m.GetFrontProp(), 0);
  EXPECT_EQ(m.GetCombinationProp(), 0);
  m.InitForVariant(false);
  EXPECT_EQ(Prefs().GetInt(TestBGuideManager::kFrontPropKey), 1);
  EXPECT_EQ(Prefs().GetInt(TestBGuideManager::kCombinationPropKey), 1);
  Prefs().SetInt(TestBGuideManager::kFrontPropKey, 7);
  m.Load();
  // Read from the preferences and not from the manager, which proves that Load also writes the
  // corrected value back.
  EXPECT_EQ(Prefs().GetInt(TestBGuideManager::kFrontPropKey), 1) << "a stray value counts as shown";
}

}  // namespace
}  // namespace pf::test
