#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "platform/video_offer_counter.hpp"

namespace pf {

// Whether the map may offer a free start booster for a video before a level, and the counts
// behind it: offers shown today (reset on the first map entry of a new day), the time of the
// last offer, and the videos watched over the player's life.
class FreeBoosterBeforeManager : public Singleton<FreeBoosterBeforeManager> {
 public:
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_FreeBoosterBeforeManager";
  static constexpr const char* kLastAdsTimeKey = "zvk_KeyLastAdsTime_FreeBoosterBeforeManager";
  static constexpr const char* kTotalCountKey = "zvk_KeyAdsTotalCount_FreeBoosterBeforeManager";
  static constexpr const char* kShowCountKey = "zvk_KeyAdsShowCount_FreeBoosterBeforeManager";
  static constexpr const char* kEventPrefix = "StartLevel_RV_";
  static constexpr const char* kLevelControlName = "startLevelRV_levelControl";
  static constexpr const char* kMaxTimeName = "startLevelRV_maxTime";
  static constexpr const char* kFrequencyName = "startLevelRV_frequency";
  // Lowest zero-based current level for the offer when the remote value is below 1.
  static constexpr int kDefaultLevelControl = 15;

  void Load();
  // Zeroes today's count on a new calendar day; a clock set back before the last reset keeps it.
  void ResetDaily();
  bool CanOffer() const;
  void SetShowCount(int n);
  void SaveLastAdsTime();
  void SetTotalCount(int n);
  // An offer was shown: today's count and the time of the last offer.
  void CountOfferShown();

  int ShowCount() const { return counts_.ShowCount(); }
  int TotalCount() const { return counts_.TotalCount(); }
  UnixSeconds LastResetTime() const { return counts_.LastResetTime(); }
  UnixSeconds LastAdsTime() const { return counts_.LastAdsTime(); }

 private:
  friend class Singleton<FreeBoosterBeforeManager>;
  FreeBoosterBeforeManager() = default;
  VideoOfferCounter counts_{{kTotalCountKey, kShowCountKey, kLastResetTimeKey, kLastAdsTimeKey, kEventPrefix}};
};

}  // namespace pf
