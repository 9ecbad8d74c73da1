#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/collect_activity/collect_activity_notice_manager.hpp"
#include "competitions/collect_activity/collect_activity_windows.hpp"
#include "competitions/collect_activity/zoo_marathon_windows.hpp"
#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/services/feature_links.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "../save_folder.hpp"

namespace pf::test {
namespace {

// Local time is UTC here.
UnixSeconds At(int year, int month, int day, int hour, int minute, int second) {
  CivilTime c;
  c.year = year;
  c.month = month;
  c.day = day;
  c.hour = hour;
  c.minute = minute;
  c.second = second;
  return FromCivil(c);
}

struct Upload {
  int progress, level;
};

class CollectActivityTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    SetPrefs(MakeMemoryPreferences());
    clock_ = std::make_shared<ManualWallClock>(At(2024, 2, 5, 10, 0, 0));
    SetWall(clock_);
    BellRankingDataManager::ResetForTest();
    CollectActivityManager::ResetForTest();
    CollectActivity_NewYear2023::ResetForTest();
    CollectActivityNoticeManager::ResetForTest();
    PlayerDataManager::ResetInstanceForTest();
    RandomNameManager::ResetForTest();
    LeaderboardSources& s = Leaderboards();
    s = {};
    s.deviceId = [this] { return device_; };
    s.currentLevel = [this] { return level_; };
    s.bellProgress = [] { return CollectActivityManager::Instance().Progress; };
    s.randomBelow = [](int) { return 0; };
    Links().noviceStarCompetitionValid = [this] { return novice_; };
    CompetitionOut() = {};
    CompetitionOut().uploadActivity = [this](int p, int l, ERankingType) { uploads_.push_back({p, l}); };
    CompetitionOut().milestone = [this](const std::string& n) { milestones_.push_back(n); };
    Services().trackEvent = [this](const std::string& n, const nlohmann::json& p) {
      if (n == "marathon_reward") reward_ = p;
    };
    Services().startFreeMinutes = [this](ItemKind, int m) { freeMinutes_ += m; };
    CollectTips() = {};
    CollectTips().showTip = [this](const CollectFlyTip& t) {
      tips_.push_back(t);
      return true;
    };
    GamePlay::mLevelInfo.reset();
    Bells().LoadSaved();
    NewYear().LoadSaved();
  }
  void TearDown() override {
    Leaderboards() = {};
    CompetitionOut() = {};
    CollectTips() = {};
    Services().trackEvent = nullptr;
    Services().startFreeMinutes = nullptr;
    Links().noviceStarCompetitionValid = nullptr;
    GamePlay::mLevelInfo.reset();
    SetWall(nullptr);
    SaveFolderTest::TearDown();
  }
  static CollectActivityManager& Bells() { return CollectActivityManager::Instance(); }
  static CollectActivity_NewYear2023& NewYear() { return CollectActivity_NewYear2023::Instance(); }

  // `others` rows above the player (scores 1000, 999, ...).
  void Board(int others) {
    std::vector<RankField> rows;
    for (int i = 0; i < others; ++i) rows.push_back({std::to_string(5000 + i), "P", 1000 - i, 0});
    BellRankingDataManager::Instance().OnRankingReceived(rows, 0);
  }
  void Play(int levelIndex) {
    LevelInfo info;
    info.levelIndex = levelIndex;
    GamePlay::mLevelInfo = info;
    Bells().ResetLevelCollected();
  }

  std::shared_ptr<ManualWallClock> clock_;
  int level_ = 50;
  bool novice_ = false;
  std::string device_ = std::string(32, 'd');
  std::vector<Upload> uploads_;
  std::vector<std::string> milestones_;
  std::vector<CollectFlyTip> tips_;
  nlohmann::json reward_;
  int freeMinutes_ = 0;
};

TEST_F(CollectActivityTest, OpensOnlyStrictlyInsideAWindowOnceAndOnlyWithItsConditions) {
  struct Case {
    const char* what;
    UnixSeconds now;
    int level;
    bool novice;
    std::string device;
    bool opens;
  };
  const std::string id(32, 'd');
  const Case cases[] = {
      {"start second", At(2024, 2, 5, 0, 0, 0), 50, false, id, false},
      {"just after start", At(2024, 2, 5, 0, 0, 1), 50, false, id, true},
      {"last second", At(2024, 2, 6, 23, 59, 59), 50, false, id, false},
      {"between windows", At(2024, 2, 26, 12, 0, 0), 50, false, id, false},
      {"below level 50", At(2024, 2, 5, 10, 0, 0), 49, false, id, false},
      {"novice running", At(2024, 2, 5, 10, 0, 0), 50, true, id, false},
      {"no identity", At(2024, 2, 5, 10, 0, 0), 50, false, "null", false},
  };
  for (const Case& c : cases) {
    CollectActivityManager::ResetForTest();
    SetPrefs(MakeMemoryPreferences());
    Bells().LoadSaved();
    clock_->Set(c.now);
    level_ = c.level;
    novice_ = c.novice;
    device_ = c.device;
    Bells().TryOpen();
    EXPECT_EQ(Bells().IsValid, c.opens ? 1 : 0) << c.what;
  }
  EXPECT_EQ(Prefs().GetString("qmr_KeyOpenStatus_CollectActivityManager_20201013"), "");
  // Opened once, then closed early: the same window never reopens, even with the clock set back.
  novice_ = false;
  device_ = id;
  clock_->Set(At(2024, 2, 5, 10, 0, 0));
  Bells().TryOpen();
  ASSERT_EQ(Bells().IsValid, 1);
  EXPECT_EQ(Prefs().GetString("qmr_KeyOpenStatus_CollectActivityManager_20201013"), "vkt_CollectActivity_2024_2_5_to_2_6,");
  EXPECT_EQ(Prefs().GetString("qmr_KeyEndTime_CollectActivityManager"), "2024-02-06T23:59:59Z");
  clock_->Set(At(2024, 2, 7, 0, 0, 1));
  Bells().CheckExpire();
  ASSERT_EQ(Bells().IsValid, 0);
  clock_->Set(At(2024, 2, 5, 12, 0, 0));
  Bells().TryOpen();
  EXPECT_EQ(Bells().IsValid, 0);
}

TEST_F(CollectActivityTest, TheTwoCopiesExcludeEachOther) {
  NewYear().IsValid = 1;
  Bells().TryOpen();
  EXPECT_EQ(Bells().IsValid, 0);
  NewYear().IsValid = 0;
  Bells().TryOpen();
  ASSERT_EQ(Bells().IsValid, 1);
  clock_->Set(At(2023, 12, 28, 10, 0, 0));
  NewYear().TryOpen();
  EXPECT_EQ(NewYear().IsValid, 0);
  Bells().IsValid = 0;
  NewYear().TryOpen();
  EXPECT_EQ(NewYear().IsValid, 1);
  EXPECT_EQ(NewYear().TipKind(), CollectTipKind::new_year_2023);
}

TEST_F(CollectActivityTest, OnlyANewLevelsBellsCommitOnceAndFlyOnce) {
  Bells().TryOpen();
  ASSERT_EQ(Bells().IsValid, 1);
  // A replayed old level counts nothing and shows no tip.
  Play(10);
  Bells().AddLevelCollected(1, 2, 3);
  int count = 0;
  EXPECT_FALSE(Bells().TryGetLevelCollected(count));
  EXPECT_TRUE(tips_.empty());
  // A lost level's bells are dropped at the next level start.
  Play(50);
  Bells().AddLevelCollected(1, 0, 0);
  Play(50);
  EXPECT_FALSE(Bells().TryGetLevelCollected(count));
  tips_.clear();
  // The won level: two bells, a "+1" tip each, committed once however often the commit runs.
  Bells().AddLevelCollected(1, 3, 5);
  Bells().AddLevelCollected(1, 4, 5);
  ASSERT_EQ(tips_.size(), 2u);
  EXPECT_EQ(tips_[0].kind, CollectTipKind::bell);
  EXPECT_EQ(tips_[0].count, 1);
  Bells().CommitLevelCollected(50);
  Bells().CommitLevelCollected(50);
  EXPECT_EQ(Bells().Progress, 2);
  EXPECT_EQ(Prefs().GetInt("qmr_KeyProgress_CollectActivityManager"), 2);
  ASSERT_EQ(uploads_.size(), 1u);
  EXPECT_EQ(uploads_[0].progress, 2);
  EXPECT_EQ(uploads_[0].level, 50);
  int diff = 0;
  EXPECT_TRUE(Bells().HasUnshownProgress(diff));
  EXPECT_EQ(diff, 2);
  Bells().MarkProgressShown();
  EXPECT_FALSE(Bells().HasUnshownProgress(diff));
  // Bought bells count at once and never fly.
  Bells().AddProgress(5);
  EXPECT_EQ(Bells().Progress, 7);
  EXPECT_FALSE(Bells().HasUnshownProgress(diff));
  // With no tip overlay the counting goes on.
  CollectTips().showTip = nullptr;
  Play(51);
  Bells().AddLevelCollected(1, 0, 0);
  EXPECT_TRUE(Bells().TryGetLevelCollected(count));
  EXPECT_EQ(count, 1);
}

TEST_F(CollectActivityTest, PersonalPrizesPayAtTheirThresholdsAndAClaimAllTakesEveryOneReached) {
  Bells().TryOpen();
  Bells().Progress = 179;
  EXPECT_TRUE(Bells().CanClaimPersonalPrize());
  const CollectActivityReward r = Bells().ClaimAllPersonalPrizes();
  EXPECT_EQ(Bells().GetPersonalPrizeCount, 1);
  EXPECT_EQ(r.Hammer, 1);
  EXPECT_EQ(r.InfiniteLifeMinutes, 30);
  EXPECT_TRUE(Bells().ClaimPersonalPrize().IsEmpty()) << "a second tap pays nothing";
  Bells().Progress = 600;
  const CollectActivityReward both = Bells().ClaimAllPersonalPrizes();
  EXPECT_EQ(Bells().GetPersonalPrizeCount, 3);
  EXPECT_EQ(both.Coin, 1000);
  EXPECT_EQ(freeMinutes_, 90);
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().hammer, 2);
  // The New Year copy's thresholds stay out of reach until a test lowers them.
  clock_->Set(At(2023, 12, 28, 10, 0, 0));
  Bells().IsValid = 0;
  NewYear().TryOpen();
  NewYear().Progress = 5000;
  EXPECT_FALSE(NewYear().CanClaimPersonalPrize());
  NewYear().SetThresholdsForTest({10, 20, 30});
  EXPECT_EQ(NewYear().ClaimAllPersonalPrizes().Coin, 175);
}

TEST_F(CollectActivityTest, RankRewardsFollowTheBoardSize) {
  Bells().TryOpen();
  Bells().Progress = 2000;  // first on any board below
  struct Case {
    int others;
    int coin, hammer;
  };
  const Case cases[] = {{5, 10000, 0}, {2, 0, 3}, {0, 0, 1}};
  for (const Case& c : cases) {
    Board(c.others);
    int index = -1;
    const CollectActivityReward r = Bells().GetMyRankReward(static_cast<int>(BellRankingDataManager::Instance().Entries().size()), index);
    EXPECT_EQ(index, 0) << c.others;
    EXPECT_EQ(r.Coin, c.coin) << c.others;
    EXPECT_EQ(r.Hammer, c.hammer) << c.others;
  }
  std::string key;
  int count = 0;
  Bells().GetRankRewardItem(6, 3, key, count);
  EXPECT_EQ(key, "qox_shopItem_Hammer");
  EXPECT_EQ(count, 3);
  Bells().GetRankRewardItem(6, 6, key, count);
  EXPECT_EQ(key, "");
  EXPECT_EQ(count, 0);
}

TEST_F(CollectActivityTest, TheEndedActivityPaysItsPlaceOnceThenTheRunningWindowOpens) {
  Bells().TryOpen();
  Bells().Progress = 2000;
  Bells().SetCashNum(4.99f);
  Board(7);
  EXPECT_FALSE(Bells().CanClaimRankReward()) << "not before the end";
  // Ended with an unclaimed personal prize: nothing closes it.
  clock_->Set(At(2024, 2, 7, 10, 0, 0));
  Bells().GetPersonalPrizeCount = 0;
  Bells().CheckExpire();
  EXPECT_EQ(Bells().IsValid, 1);
  Bells().ClaimAllPersonalPrizes();
  ASSERT_TRUE(Bells().CanClaimRankReward());
  const CollectActivityReward r = Bells().ClaimRankReward();
  EXPECT_EQ(r.Coin, 10000);
  EXPECT_TRUE(Bells().ClaimRankReward().IsEmpty()) << "a double tap pays once";
  EXPECT_EQ(reward_["marathon_rank"], 1);
  EXPECT_FLOAT_EQ(reward_["marathon_cost_amount"].get<float>(), 4.99f);
  // The window of 7 to 8 February was running: it opens at once with a fresh count.
  EXPECT_EQ(Bells().IsValid, 1);
  EXPECT_EQ(Bells().CashNum, 0.f);
  EXPECT_NE(Bells().OpenStatus.find("vkt_CollectActivity_2024_2_7_to_2_8,"), std::string::npos);
}

TEST_F(CollectActivityTest, SavedValuesOutOfRangeReadAsNeutral) {
  Prefs().SetInt("qmr_KeyIsValid_CollectActivityManager", 7);
  Prefs().SetInt("qmr_KeyProgress_CollectActivityManager", -40);
  Prefs().SetInt("qmr_KeyGetPersonalPrizeCount_CollectActivityManager", 99);
  Prefs().SetString("qmr_KeyEndTime_CollectActivityManager", "garbage");
  CollectActivityManager::ResetForTest();
  Bells().LoadSaved();
  EXPECT_EQ(Bells().IsValid, 0);
  EXPECT_EQ(Bells().Progress, 0);
  EXPECT_EQ(Bells().GetPersonalPrizeCount, 3);
  EXPECT_EQ(Bells().GetSecondsLeft(), -1);
}

TEST_F(CollectActivityTest, TheNoticeOpensOnceInItsWindow) {
  CollectActivityNoticeManager& n = CollectActivityNoticeManager::Instance();
  clock_->Set(At(2021, 12, 20, 12, 0, 0));
  level_ = 49;
  n.TryOpen();
  EXPECT_EQ(n.IsValid, 0);
  level_ = 50;
  n.TryOpen();
  ASSERT_EQ(n.IsValid, 1);
  EXPECT_TRUE(n.ShouldPop());
  n.IncPopCount();
  CollectActivityNoticeManager::ResetForTest();
  CollectActivityNoticeManager::Instance().LoadSaved();
  EXPECT_FALSE(CollectActivityNoticeManager::Instance().ShouldPop()) << "a restart shows nothing again";
  clock_->Set(At(2021, 12, 22, 0, 0, 0));
  CollectActivityNoticeManager::Instance().CheckExpire();
  EXPECT_EQ(CollectActivityNoticeManager::Instance().IsValid, 0);
}

TEST(CollectActivityWindowText, ProgressShowsTheLastThresholdThenTheCountAlone) {
  const std::vector<int> t{50, 180, 600};
  EXPECT_EQ(CollectActivityWindow::ProgressText(0, t), "0/600");
  EXPECT_EQ(CollectActivityWindow::ProgressText(50, t), "50/600");
  EXPECT_EQ(CollectActivityWindow::ProgressText(600, t), "600/600");
  EXPECT_EQ(CollectActivityWindow::ProgressText(601, t), "601");
  EXPECT_STREQ(BellCollectWindow::IconFor(CollectTipKind::bell), BellCollectWindow::IconFor(CollectTipKind::rocket));
  EXPECT_STRNE(BellCollectWindow::IconFor(CollectTipKind::new_year_2023), BellCollectWindow::IconFor(CollectTipKind::bell));
}

}  // namespace
}  // namespace pf::test

namespace pf::test {
namespace {

// The race track's rows and lane fractions for a board of descending scores.
TEST(ZooRunway, PlansTheLanesForEveryBoardShape) {
  const auto board = [](std::vector<int> scores) {
    std::vector<RankingEntry> rows;
    for (int s : scores) {
      RankingEntry e;
      e.ShownScore = s;
      rows.push_back(e);
    }
    return rows;
  };
  struct Case {
    const char* what;
    std::vector<int> scores;
    int myRank, page;
    std::vector<int> rows;
    std::vector<float> fractions;
    bool pageButtons, endLine;
  };
  const int none = ActivityBoard::kNoRank;
  const Case cases[] = {
      {"an empty board shows no lane", {}, none, 0, {}, {}, false, true},
      {"no own row: the leaders and no page buttons", {90, 50, 10}, none, 1, {0, 1, 2}, {1, 0.5f, 0}, false, true},
      {"a leader near the top stays on page 0", {90, 50, 10, 5, 3, 2, 1}, 4, 1, {0, 1, 2, 3, 4, 5}, {1, 0.545f, 0.091f, 0.034f, 0.011f, 0}, false, true},
      {"page 1: the player and either side", {90, 80, 70, 60, 50, 40, 30}, 5, 1, {4, 5, 6}, {1, 0.5f, 0}, true, false},
      {"page 1 at the board's end keeps inside it", {90, 80, 70, 60, 50, 40}, 5, 1, {4, 5}, {1, 0}, true, false},
      {"page 0 with an own row far down", {90, 80, 70, 60, 50, 40}, 5, 0, {0, 1, 2, 3, 4, 5}, {1, 0.8f, 0.6f, 0.4f, 0.2f, 0}, true, true},
      {"level scores share the start", {7, 7, 6}, 0, 0, {0, 1, 2}, {1, 1, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunwayPlan plan = PlanRunway(board(c.scores), c.myRank, c.page);
    ASSERT_EQ(plan.lanes.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(plan.lanes[i].row, c.rows[i]);
      EXPECT_NEAR(plan.lanes[i].fraction, c.fractions[i], 0.01f);
    }
    EXPECT_EQ(plan.pageButtons, c.pageButtons);
    EXPECT_EQ(plan.endLine, c.endLine);
  }
}

}  // namespace
}  // namespace pf::test
