#pragma once
#include <array>
#include <vector>

#include "engine/clock.hpp"
#include "player/reward_item.hpp"

namespace pf {

// The daily bonus: one prize per calendar day from a cycle of seven. A claim takes the first
// unclaimed day, so missed days never break the cycle; once all seven are claimed the next
// day's check starts the cycle again. A day may be claimed doubled after a rewarded video.
class SevenDayManager {
 public:
  static constexpr const char* kLastPrizeTimeKey = "zvk_KeyLastPrizeTime";
  static constexpr const char* kPopCountResetTimeKey = "zvk_KeyPopCountResetTime_SevenDayPrize";
  static constexpr const char* kPrizeRatesKey = "zvk_KeyPrizeRateStatus";
  static constexpr const char* kTotalSignCountKey = "zvk_KeyTotalSignCount_SevenDayPrize";
  static constexpr const char* kAppOpenCountKey = "zvk_KeyAppOpenCount_SevenDayPrize";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_SevenDayPrize";
  static constexpr const char* kAdsCountKey = "zvk_KeyAdsCount_SevenDayManager";
  static constexpr int kDays = 7;

  static SevenDayManager& Instance();
  static void ResetInstanceForTest();

  // Reads the saves, counts this run of the game and builds the prize table.
  void Load();
  const std::vector<RewardItem>& GetPrizes() const { return prizes_; }
  const std::array<int, kDays>& GetPrizeRates() const { return rates_; }
  // The first unclaimed day of the cycle; -1 when all seven are claimed.
  int GetCurrentDay() const;
  void IncMapVisitCount() { ++mapVisitCount_; }
  void IncPopCount();
  int PopCount() const { return popCount_; }
  int TotalSignCount() const { return totalSignCount_; }
  int AdsCount() const { return adsCount_; }
  // Today's prize can be claimed. On the way it empties a finished cycle and zeroes the pop
  // count on a new day.
  bool ShouldPop();
  // Claims the current day with multiplier 1 or 2 and grants it. False, granting nothing, when
  // no day is left in the cycle, a day was already claimed today, or the clock stands before
  // the last claim.
  bool Claim(int multiplier);
  void SavePrizeRates() const;

  // The save key of day d's once-ever flag: "1_1ts_sign_ret" for day 0 … "1_7ts_sign_ret".
  static const char* DayFlagKey(int day);
  // The seven prizes of the cycle.
  static std::vector<RewardItem> BuildPrizes();

 private:
  SevenDayManager() = default;
  UnixSeconds Now() const;
  bool ClaimedToday(UnixSeconds now) const;
  void ResetCycleIfComplete();
  void ResetPopCountDaily(UnixSeconds now);

  int adsCount_ = 0, appOpenCount_ = 0, totalSignCount_ = 0, popCount_ = 0, mapVisitCount_ = 0;
  std::array<int, kDays> rates_{};
  UnixSeconds lastPrizeTime_ = 0, popCountResetTime_ = 0;
  std::vector<RewardItem> prizes_;
};

}  // namespace pf
