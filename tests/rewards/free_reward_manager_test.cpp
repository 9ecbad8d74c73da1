/*
 * Tests the daily ladder of three free rewards, where FreeRewardManager pays a tier, raises the
 * progress and locks the next tier for a while. The fixture finishes 30 levels and sets the
 * platform before loading the manager, since the ladder needs the level and its grants are logged
 * there. Reload makes a new manager from the saves, which is also how the tests move to the next
 * day's ladder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"
#include "rewards/free_reward/free_reward_manager.hpp"

namespace pf::test {
namespace {

// The ladder on a hand-set clock (local time = UTC) with a headless phone for its events.
class FreeReward : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    ReachLevel(30);
    Reload();
  }
  void TearDown() override {
    FreeRewardManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  void Reload() {
    FreeRewardManager::ResetInstanceForTest();
    M().Load();
  }
  FreeRewardManager& M() { return FreeRewardManager::Instance(); }
  // Clears the log after reading it, so a call returns only the design events logged since the one
  // before.
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    Platform().Log().ClearMemory();
    return names;
  }
};

TEST(FreeRewardTable, TiersAndLocksFollowTheProgress) {
  struct Case {
    int progress, lockMinutes;
  };
  // The progress picks the wait before the next tier: none, 1 minute, then 5. Values outside 0 to
  // 2, such as 3 for a finished ladder or -1, give 1440.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 5}, Case{3, 1440}, Case{-1, 1440}})
    EXPECT_EQ(FreeRewardManager::LockMinutes(c.progress), c.lockMinutes) << c.progress;
  struct Prize {
    int tier, gold, hammers;
  };
  for (const Prize p : {Prize{0, 250, 0}, Prize{1, 250, 1}, Prize{2, 250, 2}, Prize{3, 0, 0}}) {
    EXPECT_EQ(FreeRewardManager::TierPrize(p.tier).gold, p.gold) << p.tier;
    EXPECT_EQ(FreeRewardManager::TierPrize(p.tier).hammers, p.hammers) << p.tier;
  }
}

TEST_F(FreeReward, TheLadderPaysEachTierOnceAfterItsLockAndEndsForTheDay) {
  EXPECT_EQ(M().GetLockSecondsLeft(), -1) << "the first tier is open at once";
  // The saved end is nine seconds past the next midnight, the moment the reload further down
  // starts a new ladder.
  EXPECT_EQ(SavedDate::Read(FreeRewardManager::kEndTimeKey), static_cast<UnixSeconds>(kStart) + 86400 + 9);
  EXPECT_EQ(M().GrantTier().gold, 250);
  EXPECT_EQ(Data().Inventory().gold, 250);
  EXPECT_EQ(M().Progress(), 1);
  // A second completion inside the lock pays nothing.
  EXPECT_TRUE(M().GrantTier().IsEmpty());
  EXPECT_EQ(Data().Inventory().gold, 250);
  EXPECT_EQ(M().GetLockSecondsLeft(), 60);
  // The lock is open once exactly 60 seconds have passed; no extra second is needed.
  clock->Advance(60);
  const auto second = M().GrantTier();
  EXPECT_EQ(second.hammers, 1);
  EXPECT_EQ(M().GetLockSecondsLeft(), 300);
  clock->Advance(1);
  EXPECT_EQ(M().GetLockSecondsLeft(), 299);
  clock->Advance(299);
  EXPECT_EQ(M().GrantTier().hammers, 2);
  // Three tiers of 250 coins make 750, and the hammers add up to 0 + 1 + 2 = 3.
  EXPECT_EQ(Data().Inventory().gold, 750);
  EXPECT_EQ(Data().Inventory().hammer, 3);
  EXPECT_EQ(M().GetSecondsToEnd(), -1) << "done for the day";
  EXPECT_EQ(M().GetLockSecondsLeft(), 1440);
  EXPECT_TRUE(M().GrantTier().IsEmpty());
  EXPECT_EQ(M().Progress(), 3);
  // The next ladder starts at 00:00:09, not before.
  clock->Set(kStart + 86400 + 8);
  Reload();
  EXPECT_EQ(M().Progress(), 3);
  clock->Set(kStart + 86400 + 9);
  Reload();
  EXPECT_EQ(M().Progress(), 0);
  EXPECT_EQ(M().GetLockSecondsLeft(), -1);
}

TEST_F(FreeReward, OnlyTheCounterAGrantRaisedIsReported) {
  // Empties the log of anything sent during the set-up, so the next call sees the grant alone.
  DesignEvents();
  M().GrantTier();
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"FreeRV_FirstButton_1"});
  clock->Advance(60);
  M().GrantTier();
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"FreeRV_SecondButton_1"});
}

TEST_F(FreeReward, ClosedBelowItsLevel) {
  // Builds a save of 29 finished levels, one fewer than SetUp gave. The reward manager is not
  // reloaded, so the checks below also show that it asks for the level at each call.
  std::string stars = "3";
  for (int i = 1; i < 29; ++i) stars += ",3";
  Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
  ProgressManager::ResetInstanceForTest();
  Progress().Load();
  ASSERT_EQ(Progress().CurrentLevel(), 29);
  EXPECT_EQ(M().GetSecondsToEnd(), -1);
  EXPECT_EQ(M().GetLockSecondsLeft(), 1440);
  EXPECT_FALSE(M().CanAutoShow());
  EXPECT_TRUE(M().GrantTier().IsEmpty());
}

}  // namespace
}  // namespace pf::test
