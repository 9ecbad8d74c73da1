/*
 * Walks the five-day week sign event through its life on a clock the tests set: a week opens,
 * gains a sign day per calendar day visited, pays free and bought prizes, and closes once nothing
 * is left to claim. Progress, claim flags and the end time live in preferences behind one shared
 * manager instance, so the tests check both the manager's answers and the stored keys. Dropping
 * the instance and loading again stands in for a restart.
 */
#include <gtest/gtest.h>

#include "rewards/week_sign/week_sign_manager.hpp"
#include "periphery_fixture.hpp"

namespace pf::test {
namespace {

class WeekSign : public PeripheryFixture {
 protected:
  // The gate is opened before the manager loads, so each test starts with the event available.
  void SetUp() override {
    PeripheryFixture::SetUp();
    OpenGate(FeatureGate::WeekSign);
    Reload();
  }
  // The instance outlives a single test, so it is dropped here before the fixture beneath it is
  // torn down.
  void TearDown() override {
    WeekSignManager::ResetInstanceForTest();
    PeripheryFixture::TearDown();
  }
  void Reload() {
    WeekSignManager::ResetInstanceForTest();
    M().Load();
  }
  // The order matters: a finished week has to be closed before Activate can open the next one, and
  // SignToday needs an open week to count in.
  void MapEntry() {
    M().CheckExpire();
    M().Activate();
    M().SignToday();
  }
  WeekSignManager& M() { return WeekSignManager::Instance(); }
};

TEST_F(WeekSign, TheWeekEndsOnTheComingSundayEvening) {
  struct Case {
    int day, hour, endDay;
  };
  // 2026-01-07 is a Wednesday, 2026-01-11 a Sunday.
  for (const Case c : {Case{7, 10, 11}, Case{5, 0, 11}, Case{10, 23, 11}, Case{11, 0, 11}, Case{11, 23, 11}, Case{12, 0, 18}}) {
    // Monday 5 January at midnight already belongs to the week ending on the 11th, and Monday the
    // 12th at midnight to the one ending on the 18th.
    At(2026, 1, c.day, c.hour);
    EXPECT_EQ(WeekSignManager::GetWeekEndTime(clock->NowUtc()), FromCivil({2026, 1, c.endDay, 23, 59, 59, 0})) << c.day;
  }
}

// Sunday 23:59:58 is still the week's last sign day; at 23:59:59 the week is over.
TEST_F(WeekSign, TheWeekIsOverFromItsEndSecond) {
  At(2026, 1, 10, 10);
  MapEntry();
  struct Case {
    int second;
    bool over;
    int remaining, progress;
  };
  // The entry on the 10th gave progress 1, and the first case signs Sunday as day 2. At second 57
  // two seconds remain; at the end second itself the answer is -1, not 0.
  for (const Case c : {Case{57, false, 2, 2}, Case{58, false, 1, 2}, Case{59, true, -1, 2}}) {
    At(2026, 1, 11, 23, 59, c.second);
    EXPECT_EQ(M().IsWeekOver(), c.over) << c.second;
    EXPECT_EQ(M().GetRemainingSeconds(), c.remaining) << c.second;
    M().SignToday();
    EXPECT_EQ(M().SignProgress(), c.progress) << c.second;
  }
}

TEST_F(WeekSign, AClosedGateStartsSignsAndClaimsNothing) {
  // The gate shuts after SetUp has loaded the manager, so a loaded manager must still refuse.
  SetGateOpen(FeatureGate::WeekSign, false);
  At(2026, 1, 7, 10);
  MapEntry();
  EXPECT_EQ(Prefs().GetInt(WeekSignManager::kIsValidKey), 0);
  EXPECT_EQ(M().SignProgress(), 0);
  EXPECT_EQ(M().GetRemainingSeconds(), -1);
  for (int d = 0; d < WeekSignManager::kDays; ++d) EXPECT_FALSE(M().CanClaimFree(d) || M().CanClaimCash(d));
  EXPECT_TRUE(M().ClaimAll().IsEmpty());
}

TEST_F(WeekSign, EachCalendarDayWithAVisitAddsOneSignDay) {
  At(2026, 1, 7, 10);
  MapEntry();
  EXPECT_EQ(Prefs().GetInt(WeekSignManager::kIsValidKey), 1);
  EXPECT_EQ(M().EndTime(), FromCivil({2026, 1, 11, 23, 59, 59, 0}));
  EXPECT_EQ(Prefs().GetInt(WeekSignManager::kSignProgressKey), 1);
  EXPECT_EQ(Prefs().GetInt(WeekSignManager::kFirstActivationKey), 1);
  struct Visit {
    int day, hour, minute, progress;
  };
  const Visit visits[] = {
      {7, 18, 0, 1},   // same day
      {7, 23, 59, 1},
      {8, 0, 1, 2},    // just past midnight: a new day
      {7, 12, 0, 2},   // the clock set back: nothing
      {8, 12, 0, 2},   // back to the same day
      {10, 9, 0, 3},   // a day without a visit is skipped
  };
  // Moving back to the 7th must not replace the last signed date: otherwise the return to the 8th
  // would count again and give 3.
  for (const Visit v : visits) {
    At(2026, 1, v.day, v.hour, v.minute);
    MapEntry();
    EXPECT_EQ(M().SignProgress(), v.progress) << v.day << " " << v.hour;
  }
  Reload();
  EXPECT_EQ(M().SignProgress(), 3);
}

TEST_F(WeekSign, ClaimsGrantTheirRowOnceAndOnlyWhenOpen) {
  At(2026, 1, 7, 10);
  MapEntry();
  At(2026, 1, 8, 10);
  MapEntry();
  EXPECT_FALSE(M().CanClaimCash(1)) << "not bought";
  EXPECT_TRUE(M().ClaimCash(1).IsEmpty());
  EXPECT_TRUE(M().ClaimFree(2).IsEmpty()) << "not reached";
  EXPECT_TRUE(M().ClaimFree(-1).IsEmpty());
  const int lives = Inv().lives;
  EXPECT_EQ(M().ClaimFree(0).lives, 3);
  EXPECT_EQ(Inv().lives, lives + 3);
  EXPECT_TRUE(M().ClaimFree(0).IsEmpty()) << "already claimed";
  // One flag per day, each followed by a comma, the last one included.
  EXPECT_EQ(Prefs().GetString(WeekSignManager::kFreeClaimedKey), "1,0,0,0,0,");

  M().SetBought();
  const int gold = Inv().gold;
  services.Clear();
  M().ClaimCash(1);
  EXPECT_EQ(Inv().gold, gold + 150);
  EXPECT_EQ(CoinGain(), 150);
}

TEST_F(WeekSign, TheLastFreeDayExtendsInfiniteLivesByAnHour) {
  At(2026, 1, 5, 10);
  for (int d = 5; d <= 9; ++d) {
    At(2026, 1, d, 10);
    MapEntry();
  }
  ASSERT_EQ(M().SignProgress(), 5);
  // The clock stands still between the two readings, so the difference is exactly the prize's 3600
  // seconds.
  const long long before = Data().InfiniteLifeSecondsLeft();
  M().ClaimFree(4);
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), before + 3600);
}

TEST_F(WeekSign, AFinishedWeekStaysOpenUntilItsPrizesAreClaimed) {
  At(2026, 1, 9, 10);
  MapEntry();
  At(2026, 1, 10, 10);
  MapEntry();
  At(2026, 1, 11, 10);
  MapEntry();
  // Three days are signed. Claiming free days 0 to 2 and paid days 0 and 1 leaves just paid day 2,
  // which alone keeps the week valid on Monday.
  M().SetBought();
  M().ClaimFree(0);
  M().ClaimFree(1);
  M().ClaimFree(2);
  M().ClaimCash(0);
  M().ClaimCash(1);
  At(2026, 1, 12, 9);
  M().CheckExpire();
  EXPECT_EQ(M().Valid(), 1) << "paid day 2 is left";
  EXPECT_TRUE(M().IsWeekOver());
  const WeekSignPrize sum = M().ClaimAll();
  EXPECT_EQ(sum.coins, 75);
  EXPECT_EQ(sum.crossRockets, 2);
  M().CheckExpire();
  EXPECT_EQ(M().Valid(), 0);
  // Activate starts a new week from nothing: the purchase and claim flags of the old one must not
  // carry over.
  M().Activate();
  M().SignToday();
  EXPECT_EQ(M().SignProgress(), 1);
  EXPECT_EQ(M().HasBought(), 0);
  EXPECT_EQ(Prefs().GetString(WeekSignManager::kCashClaimedKey), "");
}

TEST_F(WeekSign, DamagedClaimListsAndDatesReadAsDefaults) {
  Prefs().SetString(WeekSignManager::kFreeClaimedKey, "1,x,,1");
  Prefs().SetString(WeekSignManager::kEndTimeKey, "garbage");
  Prefs().SetInt(WeekSignManager::kIsValidKey, 1);
  Reload();
  // Each field keeps its position: "x" and the empty field read as 0, the last 1 stays at index 3,
  // and the missing fifth entry is filled with 0.
  EXPECT_EQ(M().GetFreeClaimed(), (std::vector<int>{1, 0, 0, 1, 0}));
  EXPECT_TRUE(M().IsWeekOver()) << "an unreadable end time has long passed";
}

}  // namespace
}  // namespace pf::test
