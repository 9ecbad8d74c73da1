/*
 * Hands the bookkeeping of the lives window's video offer to one VideoOfferCounter; CanShowAd asks
 * for both remote limits on each call instead of keeping copies here that could fall behind.
 */
#include "map/buy_live_ads_manager.hpp"

#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

void BuyLiveAdsManager::Load() { counts_.Load(); }

void BuyLiveAdsManager::CheckDailyReset() { counts_.ResetDaily(); }

bool BuyLiveAdsManager::CanShowAd() const {
  NativeBridge& native = Platform().Native();
  return counts_.WithinLimits(native.GetRemoteInt(kMaxTimeName), native.GetRemoteInt(kFrequencyName));
}

void BuyLiveAdsManager::SetAdsShowCount(int n) { counts_.SetShowCount(n); }

void BuyLiveAdsManager::MarkAdShown() { counts_.MarkShown(); }

void BuyLiveAdsManager::SetAdsTotalCount(int n) { counts_.SetTotalCount(n); }

}  // namespace pf
