#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "platform/video_offer_counter.hpp"

namespace pf {

// How often the lives window may offer a free life for a video (a daily cap and a pause
// between offers, both remote values), and how many lives videos earned over the player's life.
class BuyLiveAdsManager : public Singleton<BuyLiveAdsManager> {
 public:
  static constexpr const char* kTotalCountKey = "zvk_KeyAdsTotalCount_BuyLiveAdsManager";
  static constexpr const char* kShowCountKey = "zvk_KeyAdsShowCount_BuyLiveAdsManager";
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_BuyLiveAdsManager";
  static constexpr const char* kLastAdsTimeKey = "zvk_KeyLastAdsTime_BuyLiveAdsManager";
  static constexpr const char* kMaxTimeName = "addLifeRV_maxTime";
  static constexpr const char* kFrequencyName = "addLifeRV_frequency";
  static constexpr const char* kEventPrefix = "AddLive_RV_";

  void Load();
  // A new calendar day zeroes today's offers; a clock set back before the last reset changes nothing.
  void CheckDailyReset();
  // Below today's cap and more than the remote pause since the last offer.
  bool CanShowAd() const;
  void SetAdsShowCount(int n);
  void MarkAdShown();
  // Stored at once; 1, 3, 5 and 10 send "AddLive_RV_" + n.
  void SetAdsTotalCount(int n);

  int AdsTotalCount() const { return counts_.TotalCount(); }
  int AdsShowCount() const { return counts_.ShowCount(); }
  UnixSeconds LastResetTime() const { return counts_.LastResetTime(); }
  UnixSeconds LastAdsTime() const { return counts_.LastAdsTime(); }

 private:
  friend class Singleton<BuyLiveAdsManager>;
  BuyLiveAdsManager() = default;
  VideoOfferCounter counts_{{kTotalCountKey, kShowCountKey, kLastResetTimeKey, kLastAdsTimeKey, kEventPrefix}};
};

}  // namespace pf
