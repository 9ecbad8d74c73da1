/*
 * Tests the seven-day sign-in cycle: when its window may pop, what a claim pays, and how the cycle
 * is saved and started over. A run is imitated by dropping the manager and loading it again, after
 * which map entries are counted from zero. ShouldPop is more than a question, since it also
 * empties a finished cycle; a claim on a later day depends on that call. Rewards are read back
 * from the player's inventory and reports from the analytics log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"
#include "rewards/signin/seven_day_manager.hpp"
#include "rewards/signin/sign_double_widget.hpp"

namespace pf::test {
namespace {

constexpr double kDay = 86400;

// The sign-in cycle on a hand-set clock (local time = UTC), in the second run of the game, at
// level index 10 and past the run's first map entry, unless a test says otherwise.
class SevenDay : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    ReachLevel(10);
    NewRun();  // the first run
    NewRun();
    EnterMapTwice();
  }
  void TearDown() override {
    SevenDayManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void ReachLevel(int index) {
    // Finishing levels 0 to index - 1 makes index the current level.
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  void NewRun() {
    SevenDayManager::ResetInstanceForTest();
    M().Load();
  }
  void EnterMapTwice() {
    M().IncMapVisitCount();
    M().IncMapVisitCount();
  }
  // Another run on a later day, already back on the map once.
  void NextDay(double days = 1) {
    // The order matters: the run has to begin on the new day, and the map entries have to follow
    // the load because they belong to that run.
    clock->Advance(days * kDay);
    NewRun();
    EnterMapTwice();
  }
  SevenDayManager& M() { return SevenDayManager::Instance(); }
  std::string Rates() { return Prefs().GetString(SevenDayManager::kPrizeRatesKey, ""); }
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    // Clearing the log makes each call return just the events since the last one, so loops can
    // collect them without duplicates.
    Platform().Log().ClearMemory();
    return names;
  }
};

TEST_F(SevenDay, PopsOnlyFromTheSecondRunTheUnlockAndTheSecondMapEntry) {
  EXPECT_TRUE(M().ShouldPop());
  // A fresh installation: its first run never pops, whatever the level and visits.
  Prefs().SetInt(SevenDayManager::kAppOpenCountKey, 0);
  NewRun();
  EnterMapTwice();
  EXPECT_FALSE(M().ShouldPop());
  NewRun();
  M().IncMapVisitCount();
  EXPECT_FALSE(M().ShouldPop()) << "first map entry of the run";
  M().IncMapVisitCount();
  EXPECT_TRUE(M().ShouldPop());
  // Below level index 10 it stays shut.
  std::string stars = "3";
  // Nine finished levels put the player at index 9, one short of the unlock. Just the progress is
  // loaded again, not the sign-in manager, so ShouldPop must look at the progress when it is
  // called.
  for (int i = 1; i < 9; ++i) stars += ",3";
  Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
  ProgressManager::ResetInstanceForTest();
  Progress().Load();
  ASSERT_EQ(Progress().CurrentLevel(), 9);
  EXPECT_FALSE(M().ShouldPop());
}

TEST_F(SevenDay, ClaimsFillTheCycleInOrderOncePerCalendarDay) {
  clock->Set(kStart + 23 * 3600 + 59 * 60);  // Thursday 23:59
  ASSERT_TRUE(M().ShouldPop());
  EXPECT_TRUE(M().Claim(1));
  EXPECT_EQ(Data().Inventory().gold, 200);
  EXPECT_FALSE(M().ShouldPop()) << "one claim a day";
  EXPECT_FALSE(M().Claim(1)) << "a second claim the same day takes nothing";
  EXPECT_EQ(Data().Inventory().gold, 200);
  // Two minutes are enough for the next claim, because the date decides and not 24 passed hours.
  clock->Advance(2 * 60);  // 00:01 the next day
  ASSERT_TRUE(M().ShouldPop());
  EXPECT_TRUE(M().Claim(1));
  EXPECT_NEAR(static_cast<double>(Data().InfiniteLifeSecondsLeft()), 1800, 1);
  // Missed days do not break the cycle: three days later comes day 2.
  NextDay(3);
  // Days count from 0, so after two claims the current day is 2, the third cell.
  EXPECT_EQ(M().GetCurrentDay(), 2);
  EXPECT_TRUE(M().Claim(1));
  EXPECT_EQ(Data().Inventory().hammer, 2);
  // The text holds one number per day: 0 for unclaimed, otherwise the multiplier the day was
  // claimed with.
  EXPECT_EQ(Rates(), "1,1,1,0,0,0,0,");
  EXPECT_EQ(M().TotalSignCount(), 3);
  for (int day = 3; day < 7; ++day) {
    NextDay();
    ASSERT_TRUE(M().ShouldPop()) << day;
    ASSERT_TRUE(M().Claim(1)) << day;
  }
  // -1 stands for a cycle with no day left to claim.
  EXPECT_EQ(M().GetCurrentDay(), -1);
  EXPECT_EQ(Data().Inventory().gold, 600);
  // A full cycle claims nothing more until the next day's check empties it.
  NextDay();
  // The claim comes before ShouldPop on purpose. With all seven days taken it is refused; after
  // ShouldPop has emptied the rates, the same call pays day 0 again and gold goes from 600 to 800.
  EXPECT_FALSE(M().Claim(1));
  EXPECT_EQ(Data().Inventory().gold, 600);
  EXPECT_TRUE(M().ShouldPop());
  EXPECT_EQ(Rates(), "0,0,0,0,0,0,0,");
  EXPECT_TRUE(M().Claim(1));
  EXPECT_EQ(Data().Inventory().gold, 800);
  // The day flags outlive the emptied cycle: all seven stay 1 although the new cycle has one
  // claim.
  for (int d = 0; d < 7; ++d) EXPECT_EQ(Prefs().GetInt(SevenDayManager::DayFlagKey(d), 0), 1) << d;
}

TEST_F(SevenDay, DoubledClaimsPayTwiceAndReportTheirFirstThirdFifthAndTenth) {
  EXPECT_TRUE(M().Claim(2));
  EXPECT_EQ(Data().Inventory().gold, 400);
  EXPECT_EQ(Rates(), "2,0,0,0,0,0,0,");
  NextDay();
  EXPECT_TRUE(M().Claim(2));
  EXPECT_NEAR(static_cast<double>(Data().InfiniteLifeSecondsLeft()), 3600, 1) << "30 minutes twice over";
  // Throws away the events of the first two claims, so the collected list begins with the third.
  DesignEvents();
  std::vector<std::string> sent;
  for (int n = 3; n <= 11; ++n) {
    NextDay();
    // Claims 3 to 7 fill the cycle. Without this call the eighth would find no free day and be
    // refused.
    M().ShouldPop();  // empties the finished cycle
    ASSERT_TRUE(M().Claim(2)) << n;
    for (const std::string& e : DesignEvents())
      if (e.rfind("DailySign_RV_", 0) == 0) sent.push_back(e);
  }
  EXPECT_EQ(M().AdsCount(), 11);
  EXPECT_EQ(sent, (std::vector<std::string>{"DailySign_RV_3", "DailySign_RV_5", "DailySign_RV_10"}));
}

TEST_F(SevenDay, OddSavedRatesReadUnclaimedAndAClockSetBackWaits) {
  // Rates other than 0, 1 and 2 read as 0, and so do missing ones. The current day is the first
  // zero, here 1, even though day 3 is already claimed.
  Prefs().SetString(SevenDayManager::kPrizeRatesKey, "1,5,x,2,-1");
  NewRun();
  EnterMapTwice();
  EXPECT_EQ(M().GetPrizeRates(), (std::array<int, 7>{1, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(M().GetCurrentDay(), 1);
  // The claim falls on day 5 of this clock. Two days back is before it and waits; three days on
  // from there is one day after it, and the window pops again.
  clock->Advance(5 * kDay);
  ASSERT_TRUE(M().Claim(1));
  clock->Advance(-2 * kDay);
  EXPECT_FALSE(M().ShouldPop());
  EXPECT_FALSE(M().Claim(1)) << "before the last claim nothing is claimed";
  clock->Advance(3 * kDay);
  EXPECT_TRUE(M().ShouldPop());
}

TEST_F(SevenDay, TheNoThanksButtonWaitsOnlyForExperiencedPlayers) {
  struct Case {
    int level, claims;
    float delay;
  };
  // Both a high level and several claims are needed: the first case lacks the level, the second
  // the claims, and neither waits.
  for (const Case c : {Case{3, 5, 0.f}, Case{12, 2, 0.f}, Case{12, 5, 1.5f}}) {
    Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", "");
    ProgressManager::ResetInstanceForTest();
    Progress().Load();
    ReachLevel(c.level);
    // The count is planted in the saves, so the manager has to be loaded after it.
    Prefs().SetInt(SevenDayManager::kTotalSignCountKey, c.claims);
    NewRun();
    EXPECT_FLOAT_EQ(SignDoubleWidget::NoThanksDelay(), c.delay) << c.level << " " << c.claims;
  }
}

}  // namespace
}  // namespace pf::test
