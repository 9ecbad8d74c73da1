/*
 * Plays the progress flights of two collect windows when no home screen offers points to fly to,
 * and checks that each ends at once and reports back one time. The fixture registers both windows,
 * loads an empty scene and keeps a copy of the shared link table. A test sets the links and the
 * manager's counts first, then opens the window and calls Play.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.hpp"
#include "events/daily/every_day_activity_manager.hpp"
#include "events/daily/every_day_collect_window.hpp"
#include "events/key/key_activity_collect_window.hpp"
#include "events/key/key_activity_manager.hpp"
#include "frame/frame_env.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf::test {
namespace {

class HomeFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DailyEvents();
    PanelHelper::RegisterWindow(EveryDayCollectWindow::kType, EveryDayCollectWindow::Fill);
    PanelHelper::RegisterWindow(KeyActivityCollectWindow::kType, KeyActivityCollectWindow::Fill);
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
  }
  // The links and both managers outlive a test, so changes left in them would leak into the next
  // one.
  void TearDown() override {
    DailyEvents() = saved_;
    EveryDayActivityManager::ResetInstanceForTest();
    KeyActivityManager::ResetInstanceForTest();
  }
  template <class W>
  W* Open() {
    // Stays null if the open callback has not run or the node lacks the component; the callers'
    // ASSERT_NE catches both.
    W* window = nullptr;
    PanelHelper::Instance().OpenWindow(W::kType, [&](Node* w) { window = w->GetComponent<W>(); });
    env.Frames(1);
    return window;
  }
  FrameEnv env;
  DailyEventLinks saved_;
};

// Without a home screen there is nowhere to fly: the progress counts as shown at once and the
// map's arrival goes on instead of waiting for a flight that never lands.
TEST_F(HomeFlight, WithoutAHomeScreenBothFlightsEndAtOnce) {
  // The two links cover both ways of having no points: one is unset, the other returns an empty
  // list.
  DailyEvents().everyDayFlyPoints = nullptr;
  DailyEvents().keyFlyPoints = [] { return std::vector<Vec2>{}; };

  EveryDayActivityManager& day = EveryDayActivityManager::Instance();
  day.CurrentProgress = 4;
  day.ShownProgress = 2;
  auto* dayWindow = Open<EveryDayCollectWindow>();
  ASSERT_NE(dayWindow, nullptr);
  int dayDone = 0;
  dayWindow->Play(EveryDayTaskKind::createRocket, 2, [&] { ++dayDone; });
  EXPECT_EQ(dayDone, 1);
  EXPECT_EQ(day.ShownProgress, 4);
  EXPECT_EQ(dayWindow->Flying(), 0);

  KeyActivityManager& keys = KeyActivityManager::Instance();
  keys.IsValid = 1;
  keys.Progress = 3;
  keys.ShownProgress = 1;
  auto* keyWindow = Open<KeyActivityCollectWindow>();
  ASSERT_NE(keyWindow, nullptr);
  int keyDone = 0;
  keyWindow->Play([&] { ++keyDone; });
  EXPECT_EQ(keyDone, 1);
  EXPECT_FALSE(keys.HasUnshownProgress());
  // Gives a late landing time to call back a second time, which would push the sum past 2.
  env.Seconds(3);
  EXPECT_EQ(dayDone + keyDone, 2) << "each arrival step goes on exactly once";
}

}  // namespace
}  // namespace pf::test
