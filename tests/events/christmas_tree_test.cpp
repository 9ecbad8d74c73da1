/*
 * Checks the right to a Christmas tree: during the event it shows the window and plans local
 * reminders, and once the event is over it lapses. The state lives in Prefs and in the manager
 * singleton, which Reload rebuilds from the keys, so a test writes the keys and sets the clock
 * first. The platform on a headless device lets a reminder be seen twice, as a scheduled
 * notification and as a logged push_setting event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "events/christmas/christmas_tree_2021_manager.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

class Tree : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    Platform().Tracking().Enable();
  }
  void TearDown() override {
    ChristmasTree2021Manager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  void Reload() {
    ChristmasTree2021Manager::ResetInstanceForTest();
    M().LoadState();
  }
  ChristmasTree2021Manager& M() { return ChristmasTree2021Manager::Instance(); }
  // Gives the push ids in log order; an event without a push_id gives an empty string, so it still
  // counts.
  std::vector<std::string> PushIds() {
    std::vector<std::string> ids;
    for (const auto& e : Platform().Log().Events())
      if (e.value("name", "") == "push_setting") ids.push_back(e["properties"].value("push_id", ""));
    return ids;
  }
};

TEST_F(Tree, AStoredRightShowsTheWindowDuringTheEventAndPlansOnlyTheRemindersStillAhead) {
  Prefs().SetInt(ChristmasTree2021Manager::kKeyCanReceive, 1);
  At("2021-12-31T10:00:00Z");
  Reload();
  EXPECT_TRUE(M().ShouldShowWindow());
  M().SetCanReceive(1);
  // At this hour on 31 December only one reminder still lies ahead, so one id is logged and one
  // notification scheduled.
  EXPECT_EQ(PushIds(), std::vector<std::string>{"christmas_8"});
  ASSERT_EQ(Platform().Notifications().Scheduled().size(), 1u);
  M().SetCanReceive(1);
  EXPECT_EQ(PushIds().size(), 1u) << "planned once ever";
  M().MarkReceived();
  EXPECT_EQ(Prefs().GetInt(ChristmasTree2021Manager::kKeyHasReceive), 1);
  EXPECT_FALSE(M().ShouldShowWindow());
}

TEST_F(Tree, AfterNewYearsDayTheRightGoesAndAReceivedTreeStays) {
  Prefs().SetInt(ChristmasTree2021Manager::kKeyCanReceive, 1);
  Prefs().SetInt(ChristmasTree2021Manager::kKeyHasReceive, 1);
  At("2022-01-02T00:00:00Z");
  Reload();
  // Loading alone clears the expired right in Prefs, while the received flag stays 1.
  EXPECT_EQ(Prefs().GetInt(ChristmasTree2021Manager::kKeyCanReceive), 0);
  EXPECT_EQ(M().HasReceive, 1);
  EXPECT_FALSE(M().ShouldShowWindow());
  // Before Christmas Day the window waits.
  Prefs().SetInt(ChristmasTree2021Manager::kKeyHasReceive, 0);
  At("2021-12-24T12:00:00Z");
  // The load above wiped the right. Without setting it again the window would stay hidden for that
  // reason and not because of the date.
  Prefs().SetInt(ChristmasTree2021Manager::kKeyCanReceive, 1);
  Reload();
  EXPECT_FALSE(M().ShouldShowWindow());
}

}  // namespace
}  // namespace pf::test
