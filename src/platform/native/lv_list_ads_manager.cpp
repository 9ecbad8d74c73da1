/*
 * Pays for the level list's free-coin video and keeps its count and last time in the preferences;
 * Load has to run first, or counting starts from zero and overwrites the saved number.
 */
#include "platform/native/lv_list_ads_manager.hpp"

#include "engine/preferences.hpp"
#include "platform/native/shop_ads_manager.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr const char* kLastAdsToCoinTimeKey = "zvk_KeyLastAdsToCoinTime_LvList";
constexpr const char* kTipTimeKey = "zvk_KeyTipTime_ExitShop";
constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_LvListAds";
constexpr const char* kCountKey = "zvk_KeyCount_LvListAds";
}  // namespace

void LvListAdsManager::Load() {
  last_ads_to_coin_time_ = SavedDate::Read(kLastAdsToCoinTimeKey);
  tip_time_ = SavedDate::Read(kTipTimeKey);
  last_reset_time_ = SavedDate::Read(kLastResetTimeKey);
  count_ = Prefs().GetInt(kCountKey);
}

void LvListAdsManager::WatchAdsToGetCoin_LvList() {
  // Payment comes first, so the count and time below record a video that has already paid.
  PayFreeCoinVideo(bridge_);
  ++count_;
  Prefs().SetInt(kCountKey, count_);
  last_ads_to_coin_time_ = Wall().NowUtc();
  SavedDate::Write(kLastAdsToCoinTimeKey, last_ads_to_coin_time_);
}

}  // namespace pf
