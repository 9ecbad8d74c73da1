#pragma once
#include "engine/clock.hpp"

namespace pf {

// The daily ladder of three rewarded videos: each grants its tier at once and locks the next
// for a while (1 minute, then 5); after the third the day is done. A new ladder starts at
// 00:00:09 local time. Open from the free-reward unlock level, never for players with the
// no-ads-reward feature.
class FreeRewardManager {
 public:
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_FreeRewardManager";
  static constexpr const char* kLockEndTimeKey = "zvk_KeyLockEndTime_FreeRewardManager";
  static constexpr const char* kProgressKey = "zvk_KeyProgress_FreeRewardManager";
  static constexpr const char* kTierCountKeys[3] = {"zvk_KeyAds_1_Count_FreeRewardManager",
                                                    "zvk_KeyAds_2_Count_FreeRewardManager",
                                                    "zvk_KeyAds_3_Count_FreeRewardManager"};
  static constexpr int kTiers = 3;
  static constexpr int kTierGold = 250;
  static constexpr int kDayDoneMinutes = 1440;
  static constexpr int kResetSecondsPastMidnight = 9;

  struct Grant {
    int gold = 0, hammers = 0, freeCoupons = 0;
    bool IsEmpty() const { return gold == 0 && hammers == 0 && freeCoupons == 0; }
  };

  static FreeRewardManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  // A new ladder once the day's end has passed (start-up and every return to the map).
  void CheckDailyReset();
  // Seconds until the day's ladder ends; -1 while closed, done or past its end.
  int GetSecondsToEnd() const;
  // Seconds until the next tier opens; -1 when open now; 1440 while locked out or done.
  int GetLockSecondsLeft() const;
  bool IsOpen() const;
  // The map's own pop-up: once a run, with a video ready and the next tier open.
  bool CanAutoShow() const;
  void IncShowCount() { ++showCount_; }
  int Progress() const { return progress_; }
  // Grants the tier at the current progress and moves on. Nothing while locked or done.
  Grant GrantTier();
  // Lock minutes after the progress has become `progress`.
  static int LockMinutes(int progress);
  // The tier's prize: coins and hammers of tier 0..2.
  static Grant TierPrize(int tier);

 private:
  FreeRewardManager() = default;
  UnixSeconds Now() const;
  void SetProgress(int p);
  void SetLockEnd(UnixSeconds t);
  int progress_ = 0, showCount_ = 0;
  UnixSeconds endTime_ = 0, lockEnd_ = 0;
  int tierCount_[kTiers] = {0, 0, 0};
};

}  // namespace pf
