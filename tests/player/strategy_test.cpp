/*
 * Exercises the counters and strategy tables of FeatureAndStrategyManager, plus the unlock levels
 * of FeatureUnlockConfig. Counters are compared with the min and max of table records to decide
 * which features are on. Tables come from the remote answers set in services, with the copy saved
 * by an earlier load as fallback. Tests on days move the hand-set clock and then call Restart or
 * CheckNewDay, where the date is examined.
 */
#include "player_fixture.hpp"

namespace pf {
namespace {

using Strategy_ = PlayerFixture;

TEST_F(Strategy_, OpensAndLoginDaysAreKeptApart) {
  struct Step {
    const char* what;
    double advance;
    int opens, days, consecutive;
  };
  // Start-up at 2026-01-01 00:00 UTC counted the first open and day.
  const Step steps[] = {
      {"same day", 3600, 2, 1, 1},
      {"next day", 86400, 3, 2, 2},
      {"clock back two days", -2 * 86400, 4, 2, 2},
      {"back to the stored day", 86400, 5, 2, 2},
      {"a day skipped", 3 * 86400, 6, 3, 1},
  };
  // At 01:00 the steps reach 1 Jan, 2 Jan, 31 Dec, 1 Jan and 4 Jan. Days before the last counted
  // one, 2 Jan, add nothing and do not break the run; 4 Jan adds a day, but 3 Jan is missing, so
  // the run starts again at 1.
  for (const auto& s : steps) {
    clock->Advance(s.advance);
    Restart();
    EXPECT_EQ(Strategy().TotalOpenNum(), s.opens) << s.what;
    EXPECT_EQ(Strategy().GetTotalLoginDays(), s.days) << s.what;
    EXPECT_EQ(Strategy().ConsecutiveDays(), s.consecutive) << s.what;
  }
  EXPECT_EQ(store->GetInt("zvk_KeyTotalOpenNum_FeatureAndStrategyManager"), 6);
  EXPECT_EQ(store->GetString("zvk_KeyLastLoginDay_FeatureAndStrategyManager"), "2026-01-04");
}

TEST_F(Strategy_, NewDayResetsTodayCountersByLocalDate) {
  Strategy().CountLevelPassed();
  Strategy().AddPlayTime(600);
  EXPECT_EQ(Strategy().PassLevelsToday(), 1);
  EXPECT_EQ(Strategy().TodayPlayMinutes(), 10);
  clock->SetLocalOffset(-3600);  // local time is still 31 Dec: no new day yet
  // 00:30 UTC less the hour is 23:30 on 31 Dec, a date before the stored one, so the counters
  // stay.
  clock->Advance(1800);
  Strategy().CheckNewDay();
  EXPECT_EQ(Strategy().PassLevelsToday(), 1);
  clock->SetLocalOffset(0);
  clock->Advance(86400);
  Strategy().CheckNewDay();
  EXPECT_EQ(Strategy().PassLevelsToday(), 0);
  EXPECT_EQ(Strategy().TodayPlayMinutes(), 0);
  EXPECT_EQ(Strategy().PassLevelsTotal(), 1);
  EXPECT_EQ(services.Named("userSet", "total_login").back().params, 2);
}

TEST_F(Strategy_, TablesByRegionWithSavedFallback) {
  const std::string us = R"([{"id": 4, "type": "login_days", "min": 1, "max": 5}])";
  const std::string global = R"([{"id": 2, "type": "pay_count", "min": 0, "max": 1}])";
  const std::string strategies =
      R"([{"id": 7, "type": "fail_streak", "min": 2, "max": 99, "features": [6, 5], "label": 3,
           "difficulty": 6, "interval": 4}, {"id": "bad"}])";
  services.remote = {{"us_featureInfo", us}, {"global_featureInfo", global}, {"global_strategiesInfo", strategies}};
  services.country = "us";
  // The tables are read while loading, so the remote answers and the country have to be set first.
  Restart();
  EXPECT_TRUE(Strategy().HasFeature(StrategyFeature::showGiftPackWhileFail));
  EXPECT_FALSE(Strategy().HasFeature(FeatureId::no_ads_double));
  EXPECT_TRUE(Strategy().mStrategiesData.empty()) << "no US strategies and nothing saved yet";

  UserRegion::CycleRegion();
  UserRegion::CycleRegion();  // forced non-US
  EXPECT_EQ(UserRegion::GetRegionName(), "Non US");
  // Fills just the missing table: the features stay the US ones, and the strategies now come from
  // the global answer.
  Strategy().LoadInfo();
  EXPECT_EQ(Strategy().mStrategiesData.size(), 1u) << "the bad record is skipped";
  EXPECT_EQ(Strategy().mFeatureData.at(0).id, 4) << "a loaded table is not read again";

  Strategy().AddFailStreak();
  EXPECT_FALSE(Strategy().HasFeature(StrategyFeature::add_5_moves_ads));
  // The record asks for a streak of at least 2, so the first fail leaves its features off and the
  // second turns them on.
  Strategy().AddFailStreak();
  EXPECT_TRUE(Strategy().HasFeature(StrategyFeature::add_5_moves_ads));
  EXPECT_EQ(Strategy().DynamicDifficultyId(), 6);
  EXPECT_EQ(Strategy().UserLabelIds(), (std::vector<int>{3}));
  EXPECT_EQ(Strategy().DifficultyOffset(), -2);
  EXPECT_EQ(store->GetInt("zvk_KeyDifficultyInterval_FeatureAndStrategyManager"), 4);

  // Remote answers gone or corrupt: the copies saved earlier serve.
  services.remote = {{"global_featureInfo", "{not json"}};
  // One table is now unparsable and the other has no answer; both cases end at the saved copy.
  Restart();
  EXPECT_EQ(Strategy().mFeatureData.at(0).id, 4);
  EXPECT_EQ(Strategy().mStrategiesData.size(), 1u);
  EXPECT_TRUE(Strategy().HasFeature(FeatureId::showGiftPackWhileFail));
  EXPECT_TRUE(Strategy().HasFeature(FeatureId::add_5_moves_ads)) << "the fail streak was saved";
  EXPECT_EQ(services.Count("strategyLoaded"), 1);
}

TEST_F(Strategy_, UnlockTableAfterStartUp) {
  // An instance that has not loaded shows the built-in 40, while the one loaded at start-up has
  // 30.
  FeatureUnlockConfig fresh;
  EXPECT_EQ(fresh.FeatureUnlockLevels.EveryDayTask, 40);
  auto& config = FeatureUnlockConfig::Instance();
  EXPECT_EQ(config.FeatureUnlockLevels.EveryDayTask, 30);
  EXPECT_EQ(config.FeatureUnlockLevels.KeyActivity, 40);
  EXPECT_FALSE(FeatureUnlockConfig::IsUnlocked(config.FeatureUnlockLevels.SeasonPass));
  // Stars on index 7 make the current level 8, enough for SeasonPass.
  Progress().SetStars(7, 1);
  EXPECT_TRUE(FeatureUnlockConfig::IsUnlocked(config.FeatureUnlockLevels.SeasonPass));

  services.abGroup = 2;
  Restart();
  EXPECT_EQ(FeatureUnlockConfig::Instance().group, 2);
  services.abGroup = 0;
  Restart();
  EXPECT_EQ(FeatureUnlockConfig::Instance().group, 2) << "no native answer: the saved group";
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

using StrategyMarks = PlayerFixture;

// Returns what follows the prefix in each matching event name, in the order reported; rfind from 0
// matches at the start only.
std::vector<std::string> EventsStartingWith(const RecordingPlayerServices& services, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& c : services.Named("designEvent"))
    if (c.name.rfind(prefix, 0) == 0) out.push_back(c.name.substr(prefix.size()));
  return out;
}

TEST_F(StrategyMarks, WatchedAdsAndPlayTimeReportEachMarkOnce) {
  for (int i = 0; i < 31; ++i) Strategy().AddInterstitialCount();
  for (int i = 0; i < 21; ++i) Strategy().AddRewardedCount();
  EXPECT_EQ(EventsStartingWith(services, "IS_watched_"),
            (std::vector<std::string>{"1", "2", "3", "5", "10", "15", "20", "25", "30"}));
  EXPECT_EQ(EventsStartingWith(services, "RV_watched_"), (std::vector<std::string>{"2", "5", "10", "20"}));

  // 299 seconds stay below the 5-minute mark and 1 more reaches it. The 26 minutes added later
  // bring the total to 31, so 10, 20 and 30 are reported from a single call.
  Strategy().AddPlayTime(4 * 60 + 59);
  EXPECT_TRUE(EventsStartingWith(services, "Session_time_").empty());
  Strategy().AddPlayTime(1);
  EXPECT_EQ(EventsStartingWith(services, "Session_time_"), std::vector<std::string>{"5"});
  Strategy().AddPlayTime(26 * 60);  // one long stretch passes three marks
  EXPECT_EQ(EventsStartingWith(services, "Session_time_"), (std::vector<std::string>{"5", "10", "20", "30"}));

  // The totals are saved: after a restart nothing is reported again.
  Restart();
  // Restart cleared the recorded calls, so a new report would show. Totals starting from 0 would
  // report ad 1 and minutes 5 and 10; the saved ones become 32 ads and 41 minutes, which reach no
  // new mark.
  Strategy().AddInterstitialCount();
  Strategy().AddPlayTime(600);
  EXPECT_TRUE(EventsStartingWith(services, "IS_watched_").empty());
  EXPECT_TRUE(EventsStartingWith(services, "Session_time_").empty());
  EXPECT_EQ(store->GetInt("zvk_KeyInterstitialNum_FeatureAndStrategyManager"), 32);
  EXPECT_EQ(store->GetInt("zvk_KeyRewardedNum_FeatureAndStrategyManager"), 21);
}

}  // namespace
}  // namespace pf
