/*
 * Fills last_ads_time_ from the saved date under one fixed key.
 */
#include "platform/native/ads_to_play_manager.hpp"

#include "platform/saved_date.hpp"

namespace pf {

void AdsToPlayManager::Load() { last_ads_time_ = SavedDate::Read("zvk_KeyLastAdsTime_AdsToPlayManager"); }

}  // namespace pf
