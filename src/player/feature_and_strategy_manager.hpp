#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/strategy_feature.hpp"

namespace pf {

// One row of the remote feature table: the feature is active while the counter named by `type`
// lies in [min, max). JSON: {"id": 4, "type": "login_days", "min": 2, "max": 30}.
struct FeatureRecord {
  int id = 0;  // a StrategyFeature value
  std::string type;
  double min = 0, max = 0;
};

// One row of the remote strategy table, chosen the same way; it brings its features, a user
// label and optionally a dynamic difficulty strategy and its reduction interval.
// JSON: {"id": 7, "type": "fail_streak", "min": 3, "max": 100, "features": [6], "label": 2,
//        "difficulty": 6, "interval": 3}.
struct StrategyRecord {
  int id = 0;
  std::string type;
  double min = 0, max = 0;
  std::vector<int> features;
  std::optional<int> label, difficulty, interval;
};

// Counter names a record's "type" may select: open_num, login_days, consecutive_days,
// play_minutes, today_play_minutes, pass_levels, today_pass_levels, interstitials, videos,
// pay_count, pay_total, coins_got, coins_used, win_streak, fail_streak, current_level,
// days_since_first_run. An unknown name never matches.

// The user counters behind the adaptive difficulty and offers, and the feature and strategy
// tables read from remote configuration by region.
class FeatureAndStrategyManager {
 public:
  static FeatureAndStrategyManager& Instance();
  static void ResetInstanceForTest();

  // Counts this app open, checks for a new day, loads the tables and computes the active set.
  void Load();
  void LoadInfo();
  void RefreshFeatures();
  bool HasFeature(StrategyFeature id) const;
  std::vector<int> GetActiveFeatureIds() const;
  void CheckNewDay();

  void AddInterstitialCount();
  void AddRewardedCount();
  void AddFailStreak();
  void ResetWinStreak();
  void CountLevelPassed();
  void CountCoins(int delta);  // positive: got, negative: used
  void AddPlayTime(double seconds);

  int TotalOpenNum() const { return openNum_; }
  void SetTotalOpenCount(int count);
  int GetTotalLoginDays() const { return loginDays_; }
  int ConsecutiveDays() const { return consecutiveDays_; }
  int TodayPlayMinutes() const { return static_cast<int>(todayPlayMinutes_); }
  int PassLevelsToday() const { return passToday_; }
  int PassLevelsTotal() const { return passTotal_; }
  int WinStreak() const { return winStreak_; }
  int FailStreak() const { return failStreak_; }
  int DifficultyOffset() const { return difficultyOffset_; }
  int DifficultyInterval() const { return difficultyInterval_; }
  int DynamicDifficultyId() const { return dynamicDifficultyId_; }
  const std::vector<int>& UserLabelIds() const { return labelIds_; }
  const std::vector<int>& StrategyIds() const { return strategyIds_; }
  double DaysSinceFirstRun() const;
  std::optional<double> Counter(std::string_view name) const;
  std::string GetUserInfoText() const;

  std::vector<FeatureRecord> mFeatureData;
  std::vector<StrategyRecord> mStrategiesData;
  nlohmann::json FeatureDataJson() const;
  nlohmann::json StrategiesDataJson() const;

 private:
  void Save() const;

  int openNum_ = 0, loginDays_ = 0, consecutiveDays_ = 0;
  float totalPlayMinutes_ = 0, todayPlayMinutes_ = 0;
  int passTotal_ = 0, passToday_ = 0;
  int interstitials_ = 0, videos_ = 0;
  int coinsGot_ = 0, coinsUsed_ = 0;
  int winStreak_ = 0, failStreak_ = 0, difficultyOffset_ = 0, difficultyInterval_ = 0;
  int dynamicDifficultyId_ = 0;
  std::string lastDay_;  // "YYYY-MM-DD", local
  long long lastOpen_ = 0;
  bool featuresLoaded_ = false, strategiesLoaded_ = false;
  std::vector<int> activeFeatures_, labelIds_, strategyIds_;
};

}  // namespace pf
