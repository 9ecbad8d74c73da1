/*
 * Opens, hides and destroys windows through PanelHelper and checks the order of lifecycle calls,
 * the reuse of hidden windows and the choice of the window that takes the back key.
 * RecordingWindow reports its lifecycle through gLog into the fixture's log, and the test
 * callbacks append to the same vector, so one comparison proves the whole order. Time passes only
 * as the tests step env or hand a time to OnBackKey.
 */
#include <gtest/gtest.h>

#include "frame/scenes/app_scenes.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/window_base.hpp"
#include "engine/scene/node.hpp"
#include "frame_env.hpp"

namespace pf {
namespace {

std::vector<std::string>* gLog = nullptr;

class RecordingWindow final : public WindowBase {
 protected:
  // The base call comes first, so "enable" is logged only once WindowBase has done its own part.
  void OnEnable() override {
    WindowBase::OnEnable();
    if (gLog) gLog->push_back("enable");
  }
  void Start() override {
    if (gLog) gLog->push_back("start");
  }
  void OnDisable() override {
    if (gLog) gLog->push_back("disable");
  }
};

class PanelHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    PanelHelper::RegisterWindow("RecordingWindow", [](Node& w) { w.AddComponent<RecordingWindow>(); });
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
  }
  // Runs before the members are destroyed. The log, declared after env, dies first, so a window
  // disabled while env goes down would otherwise write into a dead vector.
  void TearDown() override { gLog = nullptr; }
  PanelHelper& Panel() { return PanelHelper::Instance(); }
  test::FrameEnv env;
  std::vector<std::string> log;
};

TEST_F(PanelHelperTest, CallbackRunsAfterEnableAndBeforeFirstStart) {
  Node* opened = nullptr;
  EXPECT_TRUE(Panel().OpenWindow("RecordingWindow", [&](Node* w) {
    opened = w;
    log.push_back("callback");
    EXPECT_TRUE(w->ActiveInHierarchy());
  }));
  env.Frames(1);
  // The callback may thus prepare a window that is already active, and Start will see what it set.
  EXPECT_EQ(log, (std::vector<std::string>{"enable", "callback", "start"}));
  EXPECT_EQ(opened->Name(), "RecordingWindow");

  // Hidden windows stay cached and come back as the same object, without a second start.
  log.clear();
  Panel().HideWindow("RecordingWindow");
  EXPECT_EQ(Panel().GetWindow("RecordingWindow"), opened);
  EXPECT_FALSE(Panel().IsOpen("RecordingWindow"));
  Node* again = nullptr;
  Panel().OpenWindow("RecordingWindow", [&](Node* w) {
    again = w;
    log.push_back("callback");
  });
  env.Frames(1);
  EXPECT_EQ(again, opened);
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "enable", "callback"}));
}

TEST_F(PanelHelperTest, UnknownTypeOpensNothingAndSaysSo) {
  bool called = false;
  // The failure shows twice: in the return value and in the callback that is not run. Callers that
  // rely on the callback alone would never hear of it.
  EXPECT_FALSE(Panel().OpenWindow("NoSuchWindow", [&](Node*) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(Panel().GetWindow("NoSuchWindow"), nullptr);
  Panel().HideWindow("NoSuchWindow");  // nothing cached: nothing happens
  Panel().DestroyWindow("NoSuchWindow");
}

TEST_F(PanelHelperTest, DestroyedWindowsLeaveTheCache) {
  Panel().OpenWindow("RecordingWindow");
  Node* first = Panel().GetWindow("RecordingWindow");
  Panel().DestroyWindow("RecordingWindow");
  EXPECT_EQ(Panel().GetWindow("RecordingWindow"), nullptr);
  env.Frames(1);
  // Destroyed by other means (its scene goes): the entry is dropped, the next open builds anew.
  Panel().OpenWindow("RecordingWindow");
  Node* second = Panel().GetWindow("RecordingWindow");
  ASSERT_NE(second, nullptr);
  // This goes past PanelHelper, so the cache has to notice by itself that the node is gone and
  // answer null, not the old pointer.
  second->Destroy();
  env.Frames(1);
  EXPECT_EQ(Panel().GetWindow("RecordingWindow"), nullptr);
  Scenes().LoadBuilt("other", 5, [](Node&) {}, false);  // the window root goes with the old scene
  env.Frames(1);
  EXPECT_TRUE(Panel().OpenWindow("RecordingWindow"));
  EXPECT_NE(Panel().GetWindow("RecordingWindow"), nullptr);
  (void)first;
}

TEST_F(PanelHelperTest, EveryRegisteredWindowOpensAndCloses) {
  RegisterAppWindows();
  ASSERT_FALSE(PanelHelper::WindowTypes().empty());
  // A window added to the app's registrations is covered here without a change to the test. It has
  // to open with no preparation of its own and still be open two frames later.
  for (const auto& type : PanelHelper::WindowTypes()) {
    EXPECT_TRUE(Panel().OpenWindow(type)) << type;
    env.Frames(2);
    EXPECT_TRUE(Panel().IsOpen(type)) << type;
    Panel().HideWindow(type);
    env.Frames(1);
    EXPECT_FALSE(Panel().IsOpen(type)) << type;
  }
}

// Handlers append the type of their window to pressed, which shows who took the key and in what
// order.
class BackKeyTest : public PanelHelperTest {
 protected:
  // A window of its own type with a sorting order and, optionally, a back handler.
  Node* Open(const std::string& type, int order, bool handler) {
    PanelHelper::RegisterWindow(type, [](Node& w) { w.AddComponent<RecordingWindow>(); });
    Node* node = nullptr;
    // The callback runs inside OpenWindow, so node is set before it is used just below; after a
    // failed open it would still be null.
    Panel().OpenWindow(type, [&](Node* w) { node = w; });
    auto* window = node->GetComponent<WindowBase>();
    window->SetSortingOrder(order);
    // The type is captured by value because the handler runs after Open has returned.
    if (handler) window->mAc_ESC = [this, type](Node*) { pressed.push_back(type); };
    return node;
  }
  std::vector<std::string> pressed;
};

TEST_F(BackKeyTest, TopWindowWithAHandlerGetsItAtMostEveryFourTenths) {
  Open("Low", 1, true);
  Open("Mid", 5, true);
  Open("TopWithoutHandler", 9, false);
  // The window with order 9 has no handler, so the key passes down to Mid at 5.
  EXPECT_TRUE(Panel().OnBackKey(10.0));
  EXPECT_EQ(pressed, (std::vector<std::string>{"Mid"}));
  EXPECT_FALSE(Panel().OnBackKey(10.39));  // too soon
  Panel().HideWindow("Mid");
  // 10.4 is 0.4 s after the press that was taken at 10.0. The refused press at 10.39 must not
  // restart the wait, or this one would be refused too.
  EXPECT_TRUE(Panel().OnBackKey(10.4));
  EXPECT_EQ(pressed, (std::vector<std::string>{"Mid", "Low"}));
}

TEST_F(BackKeyTest, EqualOrdersGoToTheLatestShownAndSwallowingHandlersStopIt) {
  Open("First", 3, true);
  Open("Second", 3, true);
  // The presses in this test are a full second apart, so the 0.4 s limit plays no part.
  Panel().OnBackKey(1);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Second"}));
  Panel().OpenWindow("First");  // shown again: now the latest
  Panel().OnBackKey(2);
  EXPECT_EQ(pressed.back(), "First");
  Node* cover = Open("Cover", 100, false);
  cover->GetComponent<WindowBase>()->mAc_ESC = [](Node*) {};  // swallows
  EXPECT_TRUE(Panel().OnBackKey(3));
  // Still Second and First: the empty handler of Cover took the third press, and neither lower
  // window heard of it.
  EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
}  // namespace pf
