#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"

namespace pf {

// Paces the video button of the fail and replay screens: buttons shown today (reset on the
// first map entry of a new day), the time of the last one shown, and the videos watched over
// the player's life. Both limits count shown buttons, not watched videos.
class ReplayAdsManager : public Singleton<ReplayAdsManager> {
 public:
  static constexpr const char* kTotalCountKey = "zvk_KeyAdsTotalCount_ReplayAdsManager";
  static constexpr const char* kShowCountKey = "zvk_KeyAdsShowCount_ReplayAdsManager";
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_ReplayAdsManager";
  static constexpr const char* kLastAdsTimeKey = "zvk_KeyLastAdsTime_ReplayAdsManager";
  static constexpr const char* kEventPrefix = "PlayAgain_RV_";
  static constexpr const char* kMaxTimeName = "playAgainRV_maxTime";
  static constexpr const char* kFrequencyName = "playAgainRV_frequency";
  // The button is for players from this zero-based current level on.
  static constexpr int kFromLevel = 30;

  void Load();
  // Zeroes today's count on a new calendar day; a clock set back before the last reset keeps it.
  void ResetDaily();
  bool CanShow() const;
  void SetShowCount(int n);
  void SetLastAdTime(UnixSeconds t);
  // Stored at once; 1, 3, 5 and 10 send "PlayAgain_RV_" + n.
  void SetTotalCount(int n);
  // A screen showed the button: today's count and the time of the last button.
  void CountButtonShown();

  int GetTotalCount() const { return totalCount_; }
  int ShowCount() const { return showCount_; }
  UnixSeconds LastResetTime() const { return lastResetTime_; }
  UnixSeconds LastAdTime() const { return lastAdTime_; }

 private:
  friend class Singleton<ReplayAdsManager>;
  ReplayAdsManager() = default;
  int totalCount_ = 0;
  int showCount_ = 0;
  UnixSeconds lastResetTime_ = 0;
  UnixSeconds lastAdTime_ = 0;
};

}  // namespace pf
