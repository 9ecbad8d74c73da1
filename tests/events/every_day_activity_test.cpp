/*
 * Steps the daily task manager through chosen days and checks which task runs, when it ends, what
 * it counts and what it pays. The clock and the saved preferences drive it: a test sets the time,
 * may rewrite saved keys, then drops the singleton and loads it again. Collected elements go into
 * per-level counters, a commit moves them into the day's progress, and claims compare that
 * progress with the day's targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "engine/preferences.hpp"
#include "events/daily/every_day_activity_manager.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

using K = EveryDayTaskKind;
constexpr UnixSeconds kDay = 86400;
// 2026-01-01 is a Thursday; local time is UTC here.
constexpr UnixSeconds kThursday = 1767225600;

// Places the player at level 30, where daily tasks begin, and plays that same level, because
// elements collected in an older level are not counted.
class EveryDay : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    ReachLevel(30);
    GamePlay::mLevelInfo = LevelInfo{};
    GamePlay::mLevelInfo->levelIndex = 30;
  }
  void TearDown() override {
    EveryDayActivityManager::ResetInstanceForTest();
    // A test's tip hooks hold references to its own local variables, so they must be gone before
    // another test collects an element.
    CollectTips() = {};
    GamePlay::mLevelInfo.reset();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Whatever lived only in the instance is lost here; LoadState rebuilds the state from the
  // preferences. RefreshDay is left to the caller.
  void Reload() {
    EveryDayActivityManager::ResetInstanceForTest();
    M().LoadState();
  }
  // A profile whose first start lies behind it: the day's task starts at the next map entry.
  void StartDay(UnixSeconds at) {
    // The clock comes first because loading can derive an end time from it. The saved end in 2020
    // makes the previous day count as over, so RefreshDay starts the task for the weekday of `at`.
    clock->Set(double(at));
    Prefs().SetString(EveryDayActivityManager::kKeyActivityEndTime, "2020-01-01T00:00:00Z");
    Reload();
    M().RefreshDay();
  }
  EveryDayActivityManager& M() { return EveryDayActivityManager::Instance(); }
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    // Reading empties the log, so a call returns only the design events since the call before.
    Platform().Log().ClearMemory();
    return names;
  }
};

TEST_F(EveryDay, EachWeekdayStartsItsOwnTask) {
  struct Case {
    int daysAfterThursday, id;
    K kind;
  };
  // Ids run from Monday as 0 to Sunday as 6, so Thursday plus four days is Monday, id 0. The
  // fourth case moves the clock back to Thursday, which works because StartDay rewrites the end
  // time each round.
  for (const Case c : {Case{4, 0, K::createRocket}, Case{5, 1, K::createBomb}, Case{6, 2, K::movesCount},
                       Case{0, 3, K::rocket_Bomb}, Case{1, 4, K::getStar_3}, Case{2, 5, K::colorBall_Rocket},
                       Case{3, 6, K::doubleBall}}) {
    StartDay(kThursday + c.daysAfterThursday * kDay + 3600);
    ASSERT_NE(M().GetCurrentTask(), nullptr) << c.daysAfterThursday;
    EXPECT_EQ(M().CurrentID, c.id);
    EXPECT_EQ(M().GetCurrentTask()->Kind, c.kind);
    EXPECT_EQ(M().GetSecondsLeft(), int(kDay - 3600 + 9)) << "ends at 00:00:09";
  }
}

TEST_F(EveryDay, AFirstStartWaitsForTomorrowsTaskAndLevel29HasNone) {
  // With no end time saved yet, loading at 14:00 writes the coming midnight plus nine seconds, and
  // no task runs until then.
  clock->Set(double(kThursday + 14 * 3600));
  Reload();
  EXPECT_EQ(Prefs().GetString(EveryDayActivityManager::kKeyActivityEndTime), "2026-01-02T00:00:09Z");
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, -1);
  clock->Set(double(kThursday + kDay + 8));
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, -1) << "00:00:08 is still the first day";
  // The end second already belongs to the new day: nothing starts at 00:00:08, Friday's task
  // starts at 00:00:09.
  clock->Set(double(kThursday + kDay + 9));
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, 4) << "Friday";

  // A player one level short of the unlock.
  std::string stars = "3";
  for (int i = 1; i < 29; ++i) stars += ",3";
  Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
  Restart();
  Reload();
  EXPECT_LT(Progress().CurrentLevel(), 30);
  EXPECT_EQ(M().GetSecondsLeft(), -1);
  EXPECT_FALSE(M().HasPrizeToClaim());
  M().OnElementCollected(K::getStar_3, 1, 0, 0);
  EXPECT_EQ(M().LevelCounters.Get(K::getStar_3), 0);
}

TEST_F(EveryDay, AThursdayClaimTakesEveryReachedPrizeAndTheThirdEndsTheDay) {
  StartDay(kThursday + 10 * 3600);
  // Progress 5 reaches two of Thursday's three targets, the last being 6, so a single claim pays
  // two prizes and leaves 6 as the next target.
  M().CurrentProgress = 5;
  ASSERT_TRUE(M().HasPrizeToClaim());
  int total = 0;
  M().ClaimAll(total);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(M().HasGetPrizeCount, 2);
  EXPECT_EQ(Data().Inventory().petPower, 2);
  int next = 0;
  EXPECT_TRUE(M().GetNextTarget(next));
  EXPECT_EQ(next, 6);
  // ClaimAll overwrites its argument instead of adding to it: the 2 left from the first claim
  // becomes 0.
  M().ClaimAll(total);
  EXPECT_EQ(total, 0) << "nothing more is due";

  M().CurrentProgress = 6;
  M().ClaimAll(total);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(M().CurrentID, -1) << "the third prize ends the task";
  EXPECT_EQ(M().GetSecondsLeft(), -1);
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, -1) << "the next task waits for the day's end";
  clock->Set(double(kThursday + kDay + 9));
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, 4);
}

TEST_F(EveryDay, AWaitingPrizeKeepsYesterdaysTaskUntilItIsClaimed) {
  StartDay(kThursday + 23 * 3600 + 59 * 60);
  M().CurrentProgress = 2;
  // Reload reads the progress from the preferences, so it has to stand there as well as on the
  // instance.
  Prefs().SetInt(EveryDayActivityManager::kKeyCurrentProgress, 2);
  clock->Set(double(kThursday + kDay + 3600));
  Reload();
  // On Friday at 01:00 Thursday's task is past its end, but progress 2 has one unclaimed prize,
  // and that holds Friday's task back.
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, 3) << "Thursday's task stays";
  EXPECT_EQ(M().CurrentProgress, 2);
  EXPECT_EQ(M().GetSecondsLeft(), -1) << "its button hides; the map's pop-up offers the prize";
  int total = 0;
  M().ClaimAll(total);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(M().CurrentID, -1) << "past its end with nothing more due";
  M().RefreshDay();
  EXPECT_EQ(M().CurrentID, 4) << "Friday's task";

  // Without a prize due the finished day goes.
  clock->Set(double(kThursday + 2 * kDay + 3600));
  // Friday's task ended on Saturday at 00:00:09 with no progress, so at 01:00 nothing keeps it.
  M().ExpireIfDone();
  EXPECT_EQ(M().CurrentID, -1);
}

TEST_F(EveryDay, OnlyTheNewestLevelCountsAndAWonLevelCommitsOnce) {
  StartDay(kThursday + 3600);  // rocket + bomb
  M().OnElementCollected(K::rocket_Bomb, 1, 3, 5);
  M().OnElementCollected(K::createRocket, 1, 3, 5);  // not today's kind
  EXPECT_EQ(M().LevelCounters.Get(K::rocket_Bomb), 1);
  EXPECT_EQ(M().LevelCounters.Get(K::createRocket), 0);
  EveryDayTaskKind kind;
  int count = 0;
  EXPECT_TRUE(M().GetLevelCount(kind, count));
  EXPECT_EQ(kind, K::rocket_Bomb);
  EXPECT_EQ(count, 1);
  M().CommitLevelProgress();
  M().CommitLevelProgress();
  EXPECT_EQ(M().CurrentProgress, 1);
  EXPECT_EQ(Prefs().GetInt(EveryDayActivityManager::kKeyCurrentProgress), 1);
  EveryDayTaskKind shownKind;
  int delta = 0;
  // Shown progress is tracked apart from committed progress: the difference is 1 until
  // MarkProgressShown evens them out.
  EXPECT_TRUE(M().GetUnshownProgress(shownKind, delta));
  EXPECT_EQ(delta, 1);
  M().MarkProgressShown();
  EXPECT_FALSE(M().GetUnshownProgress(shownKind, delta));

  // A replay of an old level counts nothing ...
  GamePlay::mLevelInfo->levelIndex = 12;
  M().OnElementCollected(K::rocket_Bomb, 1, 0, 0);
  EXPECT_EQ(M().LevelCounters.Get(K::rocket_Bomb), 0);
  // ... but the three stars of the newest level count after the current level rose.
  StartDay(kThursday + kDay + 3600);  // Friday: three stars
  // levelIndex is still 12 at this point, yet the stars count, unlike the rocket and bomb above.
  M().OnElementCollected(K::getStar_3, 1, 0, 0);
  M().CommitLevelProgress();
  EXPECT_EQ(M().CurrentProgress, 1);
  EXPECT_FALSE(M().GetLevelCount(kind, count)) << "stars are not lost by leaving";
}

TEST_F(EveryDay, WednesdaysMovesAreNotLostByLeaving) {
  StartDay(kThursday + 6 * kDay + 3600);
  M().OnElementCollected(K::movesCount, 7, 0, 0);
  EveryDayTaskKind kind;
  // Starting from 5 shows that a false result still writes 0 into count.
  int count = 5;
  EXPECT_FALSE(M().GetLevelCount(kind, count));
  EXPECT_EQ(count, 0);
  M().CommitLevelProgress();
  EXPECT_EQ(M().CurrentProgress, 7);
}

TEST_F(EveryDay, ATipShowsAtTheCellsScreenPointOnlyForItsKindsAndNeverChangesTheCount) {
  StartDay(kThursday + 3 * kDay + 3600);  // Sunday: two colour balls
  std::vector<Vec2> worlds;
  std::vector<CollectFlyTip> tips;
  CollectTips().worldToScreen = [&](Vec2 w) -> std::optional<Vec2> {
    worlds.push_back(w);
    return Vec2{w.x * 100, w.y * 100};
  };
  // No tip overlay open: no tip, the count goes on.
  M().OnElementCollected(K::doubleBall, 1, 0, 0);
  EXPECT_EQ(M().LevelCounters.Get(K::doubleBall), 1);
  CollectTips().showTip = [&](const CollectFlyTip& t) {
    tips.push_back(t);
    return true;
  };
  M().OnElementCollected(K::doubleBall, 1, 3, 5);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].kind, CollectTipKind::doubleBall);
  EXPECT_EQ(tips[0].count, 1);
  ASSERT_FALSE(worlds.empty());
  // Cell centres start at 0.38 and lie 0.76 apart, so cell (3, 5) is at 0.38 + 3 * 0.76 = 2.66 and
  // 0.38 + 5 * 0.76 = 4.18. The hook above scales by 100, which gives 266 on screen.
  EXPECT_NEAR(worlds.back().x, 2.66f, 1e-4);
  EXPECT_NEAR(worlds.back().y, 4.18f, 1e-4);
  EXPECT_NEAR(tips[0].screenPosition[0], 266.f, 1e-2);
  EXPECT_EQ(M().LevelCounters.Get(K::doubleBall), 2);
  const Vec2 origin = collect_tips::CellWorldPoint(0, 0);
  EXPECT_NEAR(origin.x, 0.38f, 1e-5);
  EXPECT_NEAR(origin.y, 0.38f, 1e-5);

  StartDay(kThursday + 1 * kDay + 3600);  // Friday: three stars, a kind without a tip
  tips.clear();
  M().OnElementCollected(K::getStar_3, 1, 0, 0);
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(M().LevelCounters.Get(K::getStar_3), 1);
}

TEST_F(EveryDay, DamagedSavesReadAsNeutralValues) {
  // An unknown id, five claimed prizes, an end more than a year away or an unreadable end leaves
  // no running task. A claimed count of -4 is tolerated: the task runs and still has a next
  // target.
  struct Case {
    int id, prizes;
    std::string end;
    bool task;
  };
  clock->Set(double(kThursday + 3600));
  for (const Case& c : {Case{42, 0, "2026-01-02T00:00:09Z", false}, Case{3, 5, "2026-01-02T00:00:09Z", false},
                        Case{3, -4, "2026-01-02T00:00:09Z", true}, Case{3, 0, "2027-06-01T00:00:00Z", false},
                        Case{3, 0, "garbage", false}}) {
    Prefs().SetInt(EveryDayActivityManager::kKeyCurrentID, c.id);
    Prefs().SetInt(EveryDayActivityManager::kKeyHasGetPrizeCount, c.prizes);
    Prefs().SetInt(EveryDayActivityManager::kKeyCurrentProgress, 0);
    Prefs().SetString(EveryDayActivityManager::kKeyActivityEndTime, c.end);
    Reload();
    EXPECT_EQ(M().GetSecondsLeft() > 0, c.task) << c.id << " " << c.prizes << " " << c.end;
    EXPECT_FALSE(M().HasPrizeToClaim());
    int next = 0;
    EXPECT_EQ(M().GetNextTarget(next), c.task);
  }
}

TEST_F(EveryDay, VideoRewardCountsReportTheirMilestones) {
  StartDay(kThursday + 3600);
  // Throws away what starting the day may have logged, so the next read holds only the loop's
  // events.
  DesignEvents();
  for (int n = 1; n <= 10; ++n) M().SetAdsTotalCount(n);
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"DailyActivity_RV_1", "DailyActivity_RV_3", "DailyActivity_RV_5",
                                                      "DailyActivity_RV_10"}));
  EXPECT_EQ(Prefs().GetInt(EveryDayActivityManager::kKeyAdsTotalCount), 10);
}

}  // namespace
}  // namespace pf::test
