#pragma once
#include <string_view>

#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "platform/saved_date.hpp"

namespace pf {

// Whether an interstitial may show now. Screens that end a stretch of play count triggers; the
// publisher glue asks ShouldShow before an interstitial and records each one shown. The daily
// show count is kept (reset on the first map entry of a day) but limits nothing by itself.
class InsertScreenAdsManager : public Singleton<InsertScreenAdsManager> {
 public:
  static constexpr const char* kTriggerCountKey = "zvk_KeyTriggerCount_InsertScreenAdsManager";
  static constexpr const char* kShowCountKey = "zvk_KeyAdsShowCount_InsertScreenAdsManager";
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_InsertScreenAdsManager";
  static constexpr const char* kLastAdsTimeKey = "zvk_KeyLastAdsTime_InsertScreenAdsManager";
  static constexpr const char* kLevelControlName = "IS_levelControl";
  static constexpr const char* kFrequencyName = "IS_frequency";
  // Countries whose players see interstitials only from kListedCountryLevel on.
  static constexpr const char* kCountryList = "us de fr en it es ru au ca jp kr";
  static constexpr int kListedCountryLevel = 15;
  static constexpr int kOtherCountryLevel = 2;
  static constexpr int kDefaultMinTriggers = 2;
  static constexpr int kDefaultMinSeconds = 180;

  // "triggers/seconds" as the remote value gives it. Spaces around a part are allowed; a part
  // that is missing, not a whole number or negative takes its default; parts past the second
  // are ignored.
  struct Frequency {
    int minTriggers = kDefaultMinTriggers;
    int minSeconds = kDefaultMinSeconds;
  };
  static Frequency ParseFrequency(std::string_view text);
  // The level threshold for a country code when the remote threshold is absent (below 1).
  static int CountryThreshold(std::string_view country);

  void Load();
  // Zeroes the daily show count on a new calendar day; a clock set back before the last reset
  // changes nothing.
  void ResetDaily();
  void SetTriggerCount(int count);
  // One more trigger: a screen that ends a stretch of play was shown.
  void CountTrigger() { SetTriggerCount(triggerCount_ + 1); }
  bool ShouldShow();
  void SetDailyShowCount(int count);
  void SaveLastAdTime();
  // An interstitial was shown: today's count, its time, and the triggers start again.
  void RecordShow();

  int LevelThreshold() const { return levelThreshold_; }
  int TriggerCount() const { return triggerCount_; }
  int DailyShowCount() const { return dailyShowCount_; }
  UnixSeconds LastResetTime() const { return lastResetTime_; }
  UnixSeconds LastAdsTime() const { return lastAdsTime_; }

 private:
  friend class Singleton<InsertScreenAdsManager>;
  InsertScreenAdsManager() = default;
  int levelThreshold_ = 10;
  UnixSeconds lastResetTime_ = SavedDate::kEarliest;
  UnixSeconds lastAdsTime_ = SavedDate::kEarliest;
  int triggerCount_ = 0;
  int dailyShowCount_ = 0;
};

}  // namespace pf
