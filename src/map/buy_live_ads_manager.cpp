#include "map/buy_live_ads_manager.hpp"

#include <string>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {

void BuyLiveAdsManager::Load() {
  totalCount_ = Prefs().GetInt(kTotalCountKey, 0);
  showCount_ = Prefs().GetInt(kShowCountKey, 0);
  // A missing or unreadable date reads as the earliest one.
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
  lastAdsTime_ = SavedDate::Read(kLastAdsTimeKey);
}

void BuyLiveAdsManager::CheckDailyReset() {
  const UnixSeconds now = Wall().NowUtc();
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetAdsShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
}

bool BuyLiveAdsManager::CanShowAd() const {
  NativeBridge& native = Platform().Native();
  if (showCount_ >= native.GetRemoteInt(kMaxTimeName)) return false;
  // A clock set back before the last offer waits until it has caught up again.
  return Wall().NowUtc() - lastAdsTime_ > UnixSeconds(native.GetRemoteInt(kFrequencyName));
}

void BuyLiveAdsManager::SetAdsShowCount(int n) {
  showCount_ = n;
  Prefs().SetInt(kShowCountKey, n);
}

void BuyLiveAdsManager::MarkAdShown() {
  lastAdsTime_ = Wall().NowUtc();
  SavedDate::Write(kLastAdsTimeKey, lastAdsTime_);
}

void BuyLiveAdsManager::SetAdsTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(kTotalCountKey, n);
  if (n == 1 || n == 3 || n == 5 || n == 10)
    Platform().Analytics().TrackAttributionAndDesignEvent(kEventPrefix + std::to_string(n));
}

}  // namespace pf
