#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "events/anniversary/anniversary_2022_manager.hpp"
#include "events/anniversary/anniversary_2022_windows.hpp"
#include "events/staged_event_fixture.hpp"

namespace pf::test {
namespace {

using K = AnniversaryCollectKind;

class Anniversary : public StagedEventFixture {
 protected:
  void TearDown() override {
    Anniversary2022Manager::ResetInstanceForTest();
    Anniversary2022Manager_NewYear_2023::ResetInstanceForTest();
    StagedEventFixture::TearDown();
  }
  // A start of the game followed by a map entry: both copies load, then refresh in order.
  void Enter() {
    Anniversary2022Manager::ResetInstanceForTest();
    Anniversary2022Manager_NewYear_2023::ResetInstanceForTest();
    for (Anniversary2022Manager* m : {&A(), static_cast<Anniversary2022Manager*>(&NY())}) m->LoadState();
    for (Anniversary2022Manager* m : {&A(), static_cast<Anniversary2022Manager*>(&NY())}) {
      m->CheckExpiry();
      m->RefreshOpenState();
      m->ResetDailyPopCount();
    }
  }
  void Cubes(EColorType colour, int n) {
    for (int i = 0; i < n; ++i) A().OnElementCollected(EItemType::cube, colour, 1, 2, 3);
  }
  static Anniversary2022Manager& A() { return Anniversary2022Manager::Instance(); }
  static Anniversary2022Manager_NewYear_2023& NY() { return Anniversary2022Manager_NewYear_2023::Instance(); }
};

TEST_F(Anniversary, OpensCountsWonNewLevelsCompletesClaimsAndMovesOn) {
  At("2023-12-10T10:00:00Z");
  Enter();
  EXPECT_EQ(Prefs().GetInt("vkt_KeyIsValid_Anniversary2022Manager", 0), 1);
  EXPECT_EQ(Prefs().GetString("vkt_KeyOpenStatus_Anniversary2022Manager", ""), "qmr_Anniversary2023_12_8_To_12_26,");
  EXPECT_EQ(NY().IsValid, 0);
  // Blue cubes of a new normal level count, with a blue tip; red ones, replays and special levels do not.
  Cubes(EColorType::blue, 2);
  Cubes(EColorType::red, 3);
  Play(12, LevelKind::normal);
  Cubes(EColorType::blue, 4);
  Play(30, LevelKind::gold_level);
  Cubes(EColorType::blue, 4);
  Play(30, LevelKind::normal);
  EXPECT_EQ(A().PendingCollected, 2);
  EXPECT_EQ(tips, (std::vector<CollectTipKind>{CollectTipKind::cube_blue, CollectTipKind::cube_blue}));
  // A second commit of the same win adds nothing.
  A().CommitLevelCollect();
  A().CommitLevelCollect();
  EXPECT_EQ(Prefs().GetInt("vkt_KeyProgressInCurStage_Anniversary2022Manager", 0), 2);
  // 59 of 60, and a win of 5: completed at 64, reported once, and the stage counts no more.
  A().SetProgress(59);
  Cubes(EColorType::blue, 5);
  A().CommitLevelCollect();
  EXPECT_EQ(A().ProgressInCurStage, 64);
  EXPECT_EQ(A().CurStageCompleted, 1);
  const auto finish = Tracked("winLevel_finish");
  ASSERT_EQ(finish.size(), 1u);
  EXPECT_EQ(finish[0]["winLevel_stage"], 1);
  EXPECT_EQ(finish[0]["winLevel_spendTime"], 1);
  Cubes(EColorType::blue, 3);
  EXPECT_EQ(A().PendingCollected, 0);
  // The claim pays the hammer and opens stage 2 from nothing; a second claim pays nothing.
  ASSERT_TRUE(A().HasPrizeToClaim());
  const int hammers = Data().Inventory().hammer;
  EXPECT_EQ(A().ClaimStagePrize().Hammer, 1);
  EXPECT_EQ(Data().Inventory().hammer, hammers + 1);
  EXPECT_EQ(A().CurStage, 1);
  EXPECT_EQ(A().ProgressInCurStage, 0);
  const AnniversaryStagePrize none = A().ClaimStagePrize();
  for (int f : none.Fields()) EXPECT_EQ(f, 0);
  EXPECT_EQ(Data().Inventory().hammer, hammers + 1);
  ASSERT_EQ(Tracked("winLevel_rewards").size(), 1u);
  EXPECT_EQ(Tracked("winLevel_rewards")[0]["winLevel_stage"], 1);
  // The last stage claimed: all done, nothing counts, and the end of the dates closes it.
  Prefs().SetInt("vkt_KeyCurStage_Anniversary2022Manager", 21);
  Prefs().SetInt("vkt_KeyCurStageCompleted_Anniversary2022Manager", 1);
  Enter();
  EXPECT_EQ(A().ClaimStagePrize().Coins, 10000);
  EXPECT_TRUE(A().IsAllStagesDone());
  Cubes(EColorType::blue, 1);
  EXPECT_EQ(A().PendingCollected, 0);
  At("2023-12-27T00:00:00Z");
  Enter();
  EXPECT_EQ(A().IsValid, 0);
}

TEST_F(Anniversary, TheDoubleTimerDoublesWinsAndClaimsExtendIt) {
  At("2023-12-10T10:00:00Z");
  Enter();
  const UnixSeconds now = Wall().NowUtc();
  struct Case {
    long long runningFor;  // seconds the timer still runs before the claim (<= 0: expired)
    long long endsIn;      // seconds from now after it
  };
  for (const Case c : {Case{600, 2400}, Case{-600, 1800}}) {
    A().CurStage = 2, A().CurStageCompleted = 1, A().CurStageReceivePrize = 0;
    A().DoubleEndTime = now + c.runningFor;
    EXPECT_EQ(A().ClaimStagePrize().DoubleMinutes, 30);
    EXPECT_EQ(A().DoubleEndTime - now, c.endsIn) << c.runningFor;
    EXPECT_EQ(A().GetDoubleRemainingSeconds(), c.endsIn);
  }
  // While it runs a win of 50 counts 100.
  A().PendingCollected = 50;
  A().CommitLevelCollect();
  EXPECT_EQ(A().ProgressInCurStage, 100);
  bool doubled = false;
  EXPECT_EQ(A().TakeUnshown(doubled), 50);
  EXPECT_TRUE(doubled);
  EXPECT_EQ(A().TakeUnshown(doubled), 0);  // flown once
}

TEST_F(Anniversary, TheCopiesExcludeEachOtherAndEachWindowIdOpensOnce) {
  At("2023-12-20T10:00:00Z");
  Enter();
  Prefs().SetInt("vkt_KeyCurStageCompleted_Anniversary2022Manager", 1);
  // 27 December with the anniversary prize waiting: it stays open and the New Year copy waits.
  At("2023-12-27T10:00:00Z");
  Enter();
  EXPECT_EQ(A().IsValid, 1);
  EXPECT_EQ(NY().IsValid, 0);
  A().ClaimStagePrize();
  Enter();
  EXPECT_EQ(A().IsValid, 0);
  EXPECT_EQ(NY().IsValid, 1);
  EXPECT_EQ(NY().GetCurrentStage().Kind, K::cube_red);
  EXPECT_EQ(Prefs().GetString("vkt_KeyOpenStatus_Anniversary2022_NewYear_2023", ""), "qmr_Anniversary2023_12_27_To_1_2,");
  // Closed by the end of its dates, then the clock set back into them: it stays closed.
  At("2024-01-03T10:00:00Z");
  Enter();
  EXPECT_EQ(NY().IsValid, 0);
  At("2023-12-30T10:00:00Z");
  Enter();
  EXPECT_EQ(NY().IsValid, 0);
}

TEST_F(Anniversary, ClosedGateBoundsAndDamagedSavesOpenNothing) {
  // Gate closed inside the dates: no key of the family is written.
  SetGateOpen(FeatureGate::Seasonal, false);
  At("2023-12-10T10:00:00Z");
  Enter();
  Cubes(EColorType::blue, 3);
  EXPECT_FALSE(Prefs().HasKey("vkt_KeyIsValid_Anniversary2022Manager"));
  EXPECT_FALSE(Prefs().HasKey("vkt_KeyOpenStatus_Anniversary2022Manager"));
  EXPECT_EQ(A().PendingCollected, 0);
  SetGateOpen(FeatureGate::Seasonal, true);
  // A clock on a bound is outside.
  for (const char* bound : {"2023-12-08T00:00:00Z", "2023-12-26T23:59:59Z"}) {
    At(bound);
    Enter();
    EXPECT_EQ(A().IsValid, 0) << bound;
  }
  // Out-of-table stages give the blank goal and prize; an unreadable end reads as ended.
  for (int stage : {-1, 22, 99}) {
    EXPECT_EQ(A().GetStage(stage).Target, 9999);
    EXPECT_EQ(A().GetStage(stage).Kind, K::none);
    for (int f : A().GetStagePrize(stage).Fields()) EXPECT_EQ(f, 0);
  }
  At("2023-12-10T10:00:00Z");
  Prefs().SetInt("vkt_KeyIsValid_Anniversary2022Manager", 1);
  Prefs().SetString("vkt_KeyEndTime_Anniversary2022Manager", "not a date");
  Prefs().SetString("vkt_KeyOpenStatus_Anniversary2022Manager", "qmr_Anniversary2023_12_8_To_12_26,");
  Enter();
  EXPECT_EQ(A().IsValid, 0);
}

TEST_F(Anniversary, PrizeShowsTheLastFieldAndListsEveryFieldInOrder) {
  AnniversaryStagePrize p;
  p.Coins = 1000, p.InfiniteLifeMinutes = 60, p.DoubleMinutes = 30;
  std::string icon, text;
  p.Display(icon, text);
  EXPECT_EQ(icon, "qmr_shopItem_Double");
  EXPECT_EQ(text, "30m");
  const auto items = p.RewardItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Text, "\u00D71000");
  EXPECT_EQ(items[1].Kind, ItemKind::live_Infinite);
  EXPECT_EQ(items[2].Kind, ItemKind::anniversary_2022_double);
  AnniversaryStagePrize().Display(icon, text);
  EXPECT_TRUE(icon.empty() && text.empty());
}

TEST_F(Anniversary, CountDownReadsDaysFromADayOnElseTheClock) {
  const std::pair<int, const char*> cases[] = {
      {2 * 86400 + 5 * 3600, "2 days"}, {86399, "23:59:59"}, {59, "00:59"}, {86400, "1 days"}, {-1, "00:00"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(Anniversary2022Window::CountDownText(s), text) << s;
}

}  // namespace
}  // namespace pf::test
