/*
 * Tests two events that reward passed levels: a one-day series run that counts wins in a row, and
 * a longer track whose steps are reached by levels passed since it opened. OpenSeries and
 * OpenTrack wipe the preferences, set the date and walk through a map entry, so that each test
 * begins with an open run at a chosen position. Results are read from the manager, from the
 * preferences, to show that they were saved, and from the in-memory analytics log. The last test
 * checks the static helpers that turn counts and prizes into what the windows show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "events/push_level/mother_day_push_lv_manager.hpp"
#include "events/push_level/mother_day_push_lv_windows.hpp"
#include "events/push_level/series_push_lv_manager.hpp"
#include "events/push_level/series_push_lv_windows.hpp"
#include "frame/services/feature_gate.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

class PushLevel : public PlayerFixture {
 protected:
  // Tracking has to be on before events can be counted, and the log is emptied so that the setup's
  // own events do not count.
  void SetUp() override {
    PlayerFixture::SetUp();
    SetGateOpen(FeatureGate::Seasonal, true);
    Platform().Tracking().Enable();
    Platform().Log().ClearMemory();
  }
  // The managers and the competition link are shared between tests, so a run or a callback left
  // behind would change what the next test can open.
  void TearDown() override {
    SeriesPushLvManager::ResetForTest();
    SeriesPushLvManager_NewYear_2023::ResetForTest();
    MotherDayPushLvManager::ResetForTest();
    Links().noviceStarCompetitionValid = nullptr;
    PlayerFixture::TearDown();
  }
  // A failed ASSERT leaves this helper but not the test that called it; the clock then keeps its
  // earlier time.
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  // The steps of a map entry, in order: expiry goes first so that a finished run has made way
  // before the opening check looks at the date.
  static void EnterMap(EventWindowState& m) {
    m.CheckExpire();
    m.RefreshOpenState();
    m.ResetDailyIfNewDay();
  }
  // A series run opened on 12 December and loaded as after a restart.
  SeriesPushLvManager& OpenSeries(int progress) {
    Prefs().DeleteAll();  // a fresh day's run each time
    SetGateOpen(FeatureGate::Seasonal, true);
    At("2023-12-12T10:00:00Z");
    SeriesPushLvManager& m = Series();
    EnterMap(m);
    EXPECT_EQ(m.isValid, 1);
    // Written behind the manager's back; Series() then loads it. The caller gets the reloaded
    // instance, since m still holds the count from before the write.
    Prefs().SetInt("qmr_KeyProgress_SeriesPushLvManager", progress);
    return Series();
  }
  // Drops the instance and loads it from the preferences, so a value read through it has been
  // saved. Take the reference anew after each call.
  static SeriesPushLvManager& Series() {
    SeriesPushLvManager::ResetForTest();
    SeriesPushLvManager::Instance().LoadState();
    return SeriesPushLvManager::Instance();
  }
  void PassLevels(int count) {
    // Both bounds are taken once, before the first star is set, because CurrentLevel moves on as
    // levels are passed. From level 10 a count of 3 passes 10, 11 and 12.
    for (int i = Progress().CurrentLevel(), end = i + count; i < end; ++i) Progress().SetStars(i, 3);
  }
  // A Mother's Day run opened at the current level, `passed` levels ago.
  MotherDayPushLvManager& OpenTrack(int passed, int claimed = 0) {
    At("2020-08-05T10:00:00Z");
    Prefs().DeleteAll();  // a fresh window each time
    SetGateOpen(FeatureGate::Seasonal, true);
    MotherDayPushLvManager::ResetForTest();
    MotherDayPushLvManager& m = MotherDayPushLvManager::Instance();
    m.LoadState();
    EnterMap(m);
    EXPECT_EQ(m.isValid, 1);
    // Set in memory only, to place the run behind the steps already claimed without claiming them
    // one by one.
    m.PrizeCount = claimed;
    // Comes after the run has opened, since the track counts from the level at which it opened;
    // levels passed earlier would not count.
    PassLevels(passed);
    return m;
  }
  // Gives the properties of each event with this name as JSON text; an event without properties
  // yields an empty object, so the size is still the number of events.
  std::vector<std::string> Tracked(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : Platform().Log().Events())
      if (e.value("name", "") == name) out.push_back(e.value("properties", nlohmann::json::object()).dump());
    return out;
  }
};

// The series days wait for the novice star competition and, like every member, for the gate.
TEST_F(PushLevel, ASeriesDayStaysShutWhileTheNoviceCompetitionRunsOrTheGateIsClosed) {
  At("2023-12-12T10:00:00Z");
  Links().noviceStarCompetitionValid = [] { return true; };
  EnterMap(Series());
  EXPECT_EQ(SeriesPushLvManager::Instance().isValid, 0);
  Links().noviceStarCompetitionValid = nullptr;
  SetGateOpen(FeatureGate::Seasonal, false);
  EnterMap(Series());
  EXPECT_EQ(SeriesPushLvManager::Instance().isValid, 0);
  // Neither of the two refused entries has written the key, so a shut event leaves no trace in the
  // preferences.
  EXPECT_FALSE(Prefs().HasKey("qmr_KeyIsValid_SeriesPushLvManager"));
  SetGateOpen(FeatureGate::Seasonal, true);
  EnterMap(Series());
  EXPECT_EQ(SeriesPushLvManager::Instance().openRecord, "vkt_SeriesPushLv_2023_12_12,");
}

TEST_F(PushLevel, ALostLevelThrowsBackOnlyAnUnfinishedRun) {
  struct Case {
    int progress, after;
  };
  // The run is complete at 25. From 1 to 24 there is something to lose and a lost level sets it to
  // 0; at 0 nothing is at stake, and 25 and 31 stay as they are.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{24, 0}, Case{25, 25}, Case{31, 31}}) {
    SeriesPushLvManager& m = OpenSeries(c.progress);
    EXPECT_EQ(m.HasProgressAtStake(), c.progress >= 1 && c.progress <= 24);
    m.ResetIfUnfinished();
    EXPECT_EQ(m.Progress, c.after) << c.progress;
    EXPECT_EQ(Prefs().GetInt("qmr_KeyProgress_SeriesPushLvManager", -1), c.after);
    EXPECT_EQ(Series().Progress, c.after) << "saved at once";
  }
}

TEST_F(PushLevel, WinsCountOnlyInARunAndTheFirstFiveSendTheirMilestonesAgainAfterAReset) {
  SeriesPushLvManager& m = OpenSeries(0);
  // Counts the design events whose name begins with t_ and then empties the log, so each call
  // reports what came since the one before.
  auto milestones = [&] {
    int n = 0;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design" && e.value("name", "").rfind("t_", 0) == 0) ++n;
    Platform().Log().ClearMemory();
    return n;
  };
  // Throws away what opening the run has logged.
  milestones();
  // Seven wins pass the five milestones, so the last two send nothing.
  for (int i = 0; i < 7; ++i) m.AddWinProgress();
  EXPECT_EQ(m.Progress, 7);
  EXPECT_EQ(milestones(), 5);
  // Seven is below 25, so the count falls to 0 and the next three wins reach the first three
  // milestones again.
  m.ResetIfUnfinished();
  for (int i = 0; i < 3; ++i) m.AddWinProgress();
  EXPECT_EQ(milestones(), 3);
  m.isValid = 0;
  m.AddWinProgress();
  EXPECT_EQ(m.Progress, 3) << "no run, no count";
}

TEST_F(PushLevel, TheClaimIsWrittenWithItsGrantOnceAndAWaitingPrizeKeepsTheDayOpen) {
  SeriesPushLvManager& m = OpenSeries(25);
  const int gold = Data().Inventory().gold;
  // Past the day's end the run waits for its prize; the next day's window does not open.
  At("2023-12-13T09:00:00Z");
  // A plain expiry would close the run here, but 25 wins with the prize unclaimed keep it open
  // under its old record.
  EnterMap(m);
  ASSERT_EQ(m.isValid, 1);
  EXPECT_EQ(m.openRecord, "vkt_SeriesPushLv_2023_12_12,");
  ASSERT_TRUE(m.HasPrizeToClaim());
  const SeriesPushLvPrize got = m.ClaimPrize();
  EXPECT_EQ(got.Gold, 1000);
  EXPECT_EQ(Data().Inventory().gold, gold + 1000);
  EXPECT_EQ(Prefs().GetInt("qmr_KeyHasGetPrizeCount_SeriesPushLvManager", -1), 0) << "the claim's end zeroes the run";
  EXPECT_EQ(Prefs().GetInt("qmr_KeyCompleteTimes_SeriesPushLvManager_20231128", -1), 1);
  EXPECT_EQ(m.isValid, 0) << "its day was over";
  // A second claim returns an empty prize and leaves the gold alone, so a repeated tap cannot pay
  // twice.
  EXPECT_TRUE(m.ClaimPrize().IsEmpty());
  EXPECT_EQ(Data().Inventory().gold, gold + 1000);
  ASSERT_EQ(Tracked("without_fail_act_finish").size(), 1u);
  EXPECT_NE(Tracked("without_fail_act_finish")[0].find("\"act_finish_count\":1"), std::string::npos);
  m.RefreshOpenState();
  EXPECT_EQ(m.isValid, 1) << "the next day's run opens once the prize is out";

  // Within its day the claim keeps the run: wins go on counting, no second prize.
  SeriesPushLvManager& today = OpenSeries(25);
  // Starts the saved count at a known 0, so that the 1 read below must have been written by the
  // claim.
  Prefs().SetInt("qmr_KeyHasGetPrizeCount_SeriesPushLvManager", 0);
  ASSERT_FALSE(today.ClaimPrize().IsEmpty());
  EXPECT_EQ(today.isValid, 1);
  EXPECT_EQ(Prefs().GetInt("qmr_KeyHasGetPrizeCount_SeriesPushLvManager", -1), 1);
  today.AddWinProgress();
  EXPECT_EQ(today.Progress, 26);
  // The progress of 26 is still past the target; the saved claim is what holds back a second
  // prize.
  EXPECT_FALSE(today.HasPrizeToClaim());
  // An unfinished run ends strictly after its day and is zeroed.
  SeriesPushLvManager& open = OpenSeries(10);
  At("2023-12-12T23:59:59Z");
  open.CheckExpire();
  EXPECT_EQ(open.isValid, 1) << "the end instant itself is still inside";
  At("2023-12-13T00:00:00Z");
  open.CheckExpire();
  EXPECT_EQ(open.isValid, 0);
  EXPECT_EQ(Prefs().GetInt("qmr_KeyProgress_SeriesPushLvManager", -1), 0);
}

TEST_F(PushLevel, ThePopCountSendsItsFirstShowOnce) {
  SeriesPushLvManager& m = OpenSeries(0);
  Platform().Log().ClearMemory();
  m.IncPopCount();
  m.IncPopCount();
  int design = 0;
  // The comparison adds 1 for each design event. Two shows raise the saved count to 2 but send one
  // event.
  for (const auto& e : Platform().Log().Events()) design += e.value("channel", "") == "design";
  EXPECT_EQ(design, 1);
  EXPECT_EQ(Prefs().GetInt("qmr_KeyPopCount_SeriesPushLvManager", -1), 2);
}

TEST_F(PushLevel, TheTracksStepsAreReachedByLevelsPassedAndClaimedOneAtATime) {
  MotherDayPushLvManager& m = OpenTrack(2);
  const int start = m.GetStartLv();
  EXPECT_EQ(Prefs().GetInt(MotherDayPushLvManager::kKeyStartLv, -1), start);
  EXPECT_FALSE(m.HasPrizeToClaim());
  // A claim with no step reached returns index 0 and leaves the count alone, so callers may ask
  // without checking first.
  EXPECT_TRUE(m.ClaimPrize().Index == 0 && m.GetPrizeCount() == 0) << "nothing to claim changes nothing";
  // The third passed level reaches the first step, worth 60 minutes of unlimited lives.
  PassLevels(1);
  ASSERT_TRUE(m.HasPrizeToClaim());
  EXPECT_EQ(m.ClaimPrize().InfiniteLifeMinutes, 60);
  EXPECT_EQ(Prefs().GetInt(MotherDayPushLvManager::kKeyGetPrizeCount, -1), 1);
  EXPECT_FALSE(m.HasPrizeToClaim()) << "step 2 needs 9 levels";
  // Three steps reached at once are claimed one by one; the sixth grants no lives.
  MotherDayPushLvManager& later = OpenTrack(38, 3);
  int claims = 0;
  std::vector<int> lives;
  // Ends because each claim raises the prize count by one: 38 levels reach six steps, three were
  // claimed at the start, so steps 4, 5 and 6 remain.
  while (later.HasPrizeToClaim()) {
    lives.push_back(later.ClaimPrize().Lives);
    ++claims;
  }
  EXPECT_EQ(claims, 3);
  EXPECT_EQ(lives, (std::vector<int>{5, 5, 0}));
  PassLevels(1);
  EXPECT_TRUE(later.HasPrizeToClaim()) << "the seventh step at 39";
  // The ninth claim ends the run; its lives go past the usual cap.
  MotherDayPushLvManager& last = OpenTrack(60, 8);
  const int livesBefore = Data().Inventory().lives;
  // Sixty levels reach the last step and eight are already claimed, so this one claim pays the
  // ninth and closes the run.
  const PushLvStepPrize ninth = last.ClaimPrize();
  EXPECT_EQ(ninth.Gold, 500);
  EXPECT_EQ(Prefs().GetInt(MotherDayPushLvManager::kKeyGetPrizeCount, -1), 9);
  EXPECT_EQ(Prefs().GetInt("zvk_KeyIsValid_MotherDayPushLvManager", -1), 0);
  EXPECT_EQ(Data().Inventory().lives, livesBefore + 5);
  EXPECT_FALSE(last.HasPrizeToClaim());
}

TEST_F(PushLevel, TheWindowsReadTheirCountsAsTheTrackAndTheBarShowThem) {
  struct Position {
    int passed, mark;
  };
  // A negative count is held at mark 0, and 60 levels stay on the same mark 25 as 51.
  for (const Position p : {Position{-3, 0}, {0, 0}, {2, 0}, {3, 1}, {51, 25}, {60, 25}})
    EXPECT_EQ(MotherDayPushLvManager::TrackPosition(p.passed), p.mark) << p.passed;
  struct Fill {
    int progress;
    float fill;
  };
  // The bar stays empty below 5 wins and is held at full past 25. It jumps from 0.735 at 24 to 1
  // at 25, so a full bar means a finished run.
  for (const Fill f : {Fill{-1, 0.f}, {4, 0.f}, {5, 0.16f}, {12, 0.35f}, {24, 0.735f}, {25, 1.f}, {40, 1.f}})
    EXPECT_FLOAT_EQ(SeriesPushLvWindow::ProgressFill(f.progress), f.fill) << f.progress;
  // Hours of unlimited lives on the track, minutes on the series prize.
  const std::vector<RewardItem> first = MotherDayPushLvWindow::RewardsOf(MotherDayPushLvManager::BuiltPrizes()[0]);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Count, 1);
  EXPECT_EQ(first[0].Text, "1H");
  // Of the eight amounts two are 0 and get no entry, which leaves six; the 30 minutes of unlimited
  // lives come last.
  const std::vector<RewardItem> series = SeriesPushLvWindow::RewardsOf({1000, 1, 1, 1, 1, 0, 0, 30});
  ASSERT_EQ(series.size(), 6u);
  EXPECT_EQ(series.back().Kind, ItemKind::live_Infinite);
  EXPECT_EQ(series.back().Text, "30m");
  // The video's coins join the first coin entry, or close the list.
  std::vector<RewardItem> noCoins = first;
  MotherDayPushLvWindow::AddAdsCoins(noCoins);
  ASSERT_EQ(noCoins.size(), 2u);
  EXPECT_EQ(noCoins.back().Kind, ItemKind::gold);
  EXPECT_EQ(noCoins.back().Count, 20);
  // Index 8 is the ninth prize with its 500 coins. The 20 from the video are added to that entry,
  // and its text has to follow the new count.
  std::vector<RewardItem> coins = MotherDayPushLvWindow::RewardsOf(MotherDayPushLvManager::BuiltPrizes()[8]);
  MotherDayPushLvWindow::AddAdsCoins(coins);
  EXPECT_EQ(coins[0].Count, 520);
  EXPECT_EQ(coins[0].Text, "520");
}

}  // namespace
}  // namespace pf::test
