/*
 * Pays the shop's free-coin video and keeps the day's count and two times, in memory and in the
 * preferences. Load must run first: with the last reset still 0, ResetDaily would clear a saved
 * count.
 */
#include "platform/native/shop_ads_manager.hpp"

#include "engine/preferences.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr const char* kLastAdsToCoinTimeKey = "zvk_KeyLastAdsToCoinTime_Shop";
constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_ShopAds";
constexpr const char* kCountKey = "zvk_KeyCount_ShopAds";
}  // namespace

// Leaves the shop's count and times alone; a caller that counts videos does so itself.
void PayFreeCoinVideo(PlatformBridge& bridge) {
  PlatformHost& host = bridge.Host();
  host.addGold(kFreeCoinVideoReward, "ad");
  host.openWindow("ItemGetWindow", {{"rewards",
                                     {{{"kind", 0},
                                       {"item", "gold"},
                                       {"count", kFreeCoinVideoReward},
                                       {"icon", "qox_shopItem_Coin"},
                                       {"text", std::to_string(kFreeCoinVideoReward)}}}}});
}

void ShopAdsManager::Load() {
  last_ads_to_coin_time_ = SavedDate::Read(kLastAdsToCoinTimeKey);
  last_reset_time_ = SavedDate::Read(kLastResetTimeKey);
  count_ = Prefs().GetInt(kCountKey);
}

void ShopAdsManager::ResetDaily() {
  UnixSeconds now = Wall().NowUtc();
  // The calendar day decides, not 24 hours: a reset at 23:50 and a visit at 00:05 clear the count.
  // A clock set back before the last reset changes nothing.
  if (now < last_reset_time_ || SavedDate::SameLocalDay(now, last_reset_time_)) return;
  count_ = 0;
  Prefs().SetInt(kCountKey, 0);
  last_reset_time_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
}

void ShopAdsManager::WatchAdsToGetCoin_Shop() {
  PlatformHost& host = bridge_.Host();
  PayFreeCoinVideo(bridge_);
  ++count_;
  Prefs().SetInt(kCountKey, count_);
  last_ads_to_coin_time_ = Wall().NowUtc();
  SavedDate::Write(kLastAdsToCoinTimeKey, last_ads_to_coin_time_);
  // Open windows refresh last, once the new count and time are in place.
  if (host.isWindowShown("ShopWindow")) host.refreshWindow("ShopWindow");
  if (host.isWindowShown("SmallLevelSelectWindow")) host.refreshWindow("SmallLevelSelectWindow");
}

}  // namespace pf
