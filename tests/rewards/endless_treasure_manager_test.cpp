/*
 * Runs the EndlessTreasureProManager singleton through its weekend periods on a hand-set clock. A
 * test sets the time with At, enters the map through MapEntry, and then looks at the progress, the
 * inventory and the saved keys. Reload replaces the manager with a newly loaded one, so whatever a
 * test still finds afterwards came from the saves. A period opens from Friday to Sunday, steps are
 * claimed in order by progress, and a paid step also needs its own product.
 */
#include <gtest/gtest.h>

#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"
#include "periphery_fixture.hpp"

namespace pf::test {
namespace {

class EndlessTreasure : public PeripheryFixture {
 protected:
  // The gate is opened before the manager loads, so a test starts with the feature on and closes
  // it itself if it needs to.
  void SetUp() override {
    PeripheryFixture::SetUp();
    OpenGate(FeatureGate::EndlessTreasure);
    Reload();
  }
  void TearDown() override {
    EndlessTreasureProManager::ResetInstanceForTest();
    PeripheryFixture::TearDown();
  }
  void Reload() {
    EndlessTreasureProManager::ResetInstanceForTest();
    M().Load();
  }
  // Expiry runs first, so a period that is over is closed before Activate decides whether to open
  // a new one.
  void MapEntry() {
    M().CheckExpire();
    M().Activate();
  }
  EndlessTreasureProManager& M() { return EndlessTreasureProManager::Instance(); }
};

// The end is Sunday 23:59, so Sunday 10:00 leaves 13 * 60 + 59 = 839 minutes, and Friday adds two
// days of 1440. A day without a period gives -1, while 0 means the right day but less than a
// minute left.
TEST_F(EndlessTreasure, OpenMinutesRunToTheEndOfTheComingSunday) {
  struct Case {
    int day, hour, minute, second, minutes;
  };
  // 2026-01-01 is a Thursday.
  const Case cases[] = {
      {1, 10, 0, 0, -1},                    // Thursday: none
      {2, 10, 0, 0, 839 + 2880},            // Friday: to midnight, then two more days
      {3, 10, 0, 0, 839 + 1440},            // Saturday
      {4, 10, 0, 0, 839},                   // Sunday
      {4, 23, 58, 0, 1},
      {4, 23, 59, 30, 0},                   // too late to open
      {5, 0, 0, 0, -1},                     // Monday
  };
  for (const Case& c : cases) {
    At(2026, 1, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(EndlessTreasureProManager::GetOpenMinutes(clock->NowUtc()), c.minutes) << c.day << " " << c.hour;
  }
}

TEST_F(EndlessTreasure, AWeekendEntryOpensOnePeriodAndOnlyBehindTheGate) {
  At(2026, 1, 1, 10);
  MapEntry();
  EXPECT_EQ(Prefs().GetInt(EndlessTreasureProManager::kIsValidKey), 0) << "Thursday";
  At(2026, 1, 4, 23, 59, 30);
  MapEntry();
  EXPECT_EQ(M().Valid(), 0) << "Sunday too late";

  SetGateOpen(FeatureGate::EndlessTreasure, false);
  // Friday 10:00 would open a period, so only the closed gate can keep Valid at 0 here.
  At(2026, 1, 2, 10);
  MapEntry();
  EXPECT_EQ(M().Valid(), 0);
  EXPECT_FALSE(M().IsActive());
  EXPECT_EQ(M().GetSecondsLeft(), -1);
  EXPECT_TRUE(M().ClaimCurrentStep().IsEmpty());

  OpenGate(FeatureGate::EndlessTreasure);
  MapEntry();
  EXPECT_EQ(Prefs().GetInt(EndlessTreasureProManager::kIsValidKey), 1);
  const UnixSeconds end = M().EndTime();
  // Friday 10:00 plus 839 + 2880 minutes is Sunday 23:59:00.
  EXPECT_EQ(end, FromCivil({2026, 1, 4, 23, 59, 0, 0}));
  EXPECT_TRUE(M().ShouldPopUp());
  M().AddPopCount();
  EXPECT_FALSE(M().ShouldPopUp());
  M().ClaimCurrentStep();
  // An hour later the open minutes still lead to the same end, so the end time alone would not
  // show a reopened period. The progress of 1 does, because a new period starts at 0.
  clock->Advance(3600);
  MapEntry();
  EXPECT_EQ(M().EndTime(), end) << "a running period is left alone";
  EXPECT_EQ(M().Progress(), 1);
}

TEST_F(EndlessTreasure, StepsAreClaimedInOrderUntilTheChainEnds) {
  At(2026, 1, 2, 10);
  MapEntry();
  struct Ahead {
    int progress, free;
  };
  // Counting starts at the current step and stops at the first paid one: steps 0 to 2 are free,
  // step 3 is paid and gives 0, and steps 4 to 8 give 5. At 20 only the last step remains.
  for (const Ahead a : {Ahead{0, 3}, Ahead{3, 0}, Ahead{4, 5}, Ahead{20, 1}}) {
    M().SetProgress(a.progress);
    EXPECT_EQ(M().CountFreeStepsAhead(), a.free) << a.progress;
  }
  M().SetProgress(3);
  const int gold = Inv().gold, bombs = Inv().randomPosBomb, hammers = Inv().hammer;
  services.Clear();
  const EndlessTreasureStep s = M().ClaimCurrentStep();
  EXPECT_EQ(s.index, 3);
  EXPECT_EQ(Inv().gold, gold + 300);
  EXPECT_EQ(Inv().randomPosBomb, bombs + 1);
  EXPECT_EQ(Inv().hammer, hammers + 1);
  EXPECT_EQ(CoinGain(), 300);
  // The claim saves the raised progress at once, without waiting for a later save.
  EXPECT_EQ(Prefs().GetInt(EndlessTreasureProManager::kProgressKey), 4);

  M().SetProgress(20);
  EXPECT_EQ(M().ClaimCurrentStep().ferrisWheel, 3);
  // Step 20 is the last, so 21 means the chain is finished. The period is then inactive, and
  // another claim neither pays nor raises the progress.
  EXPECT_EQ(M().Progress(), 21);
  EXPECT_FALSE(M().IsActive());
  const int after = Inv().gold;
  EXPECT_TRUE(M().ClaimCurrentStep().IsEmpty());
  EXPECT_EQ(Inv().gold, after);
  EXPECT_EQ(M().Progress(), 21);
}

TEST_F(EndlessTreasure, PrizeTextsListTheCountsInGrantOrder) {
  EndlessTreasureStep step = M().Steps()[2];
  const auto& texts = step.GetPrizeTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].icon, "qox_shopItem_Coin");
  EXPECT_EQ(texts[0].count, "\u00d710");
  EXPECT_EQ(texts[3].icon, "qox_shopItem_ColorBall");
  EXPECT_EQ(texts[3].count, "\u00d71");
  // Comparing addresses shows that the second call returns the same stored list, not an equal new
  // one.
  EXPECT_EQ(&step.GetPrizeTexts(), &texts) << "built once";
}

TEST_F(EndlessTreasure, DaysCountFromTheOpeningAndExpiryKeepsTheProgress) {
  At(2026, 1, 2, 10);
  MapEntry();
  EXPECT_EQ(M().GetDayNumber(), 1);
  // Days are full 24-hour spans from the opening, not calendar days: 23 h 59 min after Friday
  // 10:00 is still day 1, and 48 h is day 3.
  At(2026, 1, 3, 9, 59);
  EXPECT_EQ(M().GetDayNumber(), 1);
  At(2026, 1, 4, 10);
  EXPECT_EQ(M().GetDayNumber(), 3);
  M().SetProgress(5);
  M().SetPaidCash(2.99f);
  // Monday 00:00:30 is past the end, so the entry closes the period and clears the paid cash, but
  // the progress of 5 stays until the next opening.
  At(2026, 1, 5, 0, 0, 30);
  MapEntry();
  EXPECT_EQ(M().Valid(), 0);
  EXPECT_EQ(M().PaidCash(), 0.f);
  EXPECT_EQ(M().Progress(), 5);
  At(2026, 1, 9, 8);
  MapEntry();
  EXPECT_EQ(M().Progress(), 0) << "the next weekend starts again";
}

// The period ends at its end time to the second: a second before it still runs.
TEST_F(EndlessTreasure, ThePeriodEndsAtItsEndSecond) {
  At(2026, 1, 2, 10);
  MapEntry();
  const UnixSeconds end = M().EndTime();
  struct Case {
    int offset, secondsLeft, valid;
  };
  // At offset 0 it is Sunday 23:59:00 with 0 open minutes left, so the entry that closes the
  // period cannot open another. The offsets must rise, since a closed period would spoil the later
  // cases.
  for (const Case c : {Case{-2, 2, 1}, Case{-1, 1, 1}, Case{0, -1, 0}}) {
    clock->Set(static_cast<double>(end + c.offset));
    EXPECT_EQ(M().GetSecondsLeft(), c.secondsLeft) << c.offset;
    MapEntry();
    EXPECT_EQ(M().Valid(), c.valid) << c.offset;
  }
}

TEST_F(EndlessTreasure, AnUnreadableEndTimeClosesTheRunningPeriod) {
  At(2026, 1, 2, 10);
  MapEntry();
  Prefs().SetString(EndlessTreasureProManager::kEndTimeKey, "not a date");
  // No MapEntry follows, because on a Friday it could open a new period and hide that loading
  // closed the old one.
  Reload();
  EXPECT_EQ(M().Valid(), 0);
}

// A paid step is claimed only by its own product, once; one bought as the period ends is paid.
TEST_F(EndlessTreasure, APurchasePaysOnlyItsOwnStepOnceEvenAfterThePeriodEnds) {
  At(2026, 1, 4, 23, 50);
  MapEntry();
  M().SetProgress(3);
  // Step 3 belongs to product 34, so 35 is refused and the progress does not move.
  EXPECT_FALSE(M().AcceptsPurchase(35));
  EXPECT_TRUE(M().ClaimPurchasedStep(35).IsEmpty());
  EXPECT_EQ(M().Progress(), 3);
  M().SetProgress(2);
  EXPECT_FALSE(M().AcceptsPurchase(34)) << "the current step is free";

  M().SetProgress(3);
  // Marks step 3 as being bought while the period still runs; this mark lets the purchase pay
  // after the end and after a reload.
  M().BeginPaidStep(3);
  At(2026, 1, 5, 0, 1);
  MapEntry();
  ASSERT_EQ(M().Valid(), 0);
  const int gold = Inv().gold;
  Reload();  // the pending step is saved
  EXPECT_EQ(M().ClaimPurchasedStep(34).coins, 300);
  EXPECT_EQ(Inv().gold, gold + 300);
  EXPECT_EQ(M().Progress(), 4);
  EXPECT_TRUE(M().ClaimPurchasedStep(34).IsEmpty()) << "a repeated completion";
  EXPECT_EQ(Inv().gold, gold + 300);
}

}  // namespace
}  // namespace pf::test
