/*
 * Decides when the map's gift-box pop-up may show and pays out its coins. Load restores the saved
 * claims, limit and times, ResetDaily clears the count on a new day, and ShouldPop weighs them
 * with level, spending and video. MarkPopped then starts both waiting times, and ClaimCoins adds
 * the coins and one claim.
 */
#include "map/gift_box_lv_pop_manager.hpp"

#include "engine/preferences.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_inventory.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {

// Load does not touch the offer time, so at the earliest date it lets the first check of a run
// pass the 30-second gap.
GiftBoxLvPopManager::GiftBoxLvPopManager()
    : lastResetTime_(SavedDate::kEarliest), lastPopTime_(SavedDate::kEarliest), lastOfferTime_(SavedDate::kEarliest) {}

void GiftBoxLvPopManager::Load() {
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
  claimCount_ = ReadSavedCount(kCountKey);
  lastPopTime_ = SavedDate::Read(kLastPopTimeKey);
  dailyLimit_ = ReadSavedCount(kDailyLimitKey, kDailyClaimLimit);
}

void GiftBoxLvPopManager::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  claimCount_ = 0;
  Prefs().SetInt(kCountKey, 0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
  Prefs().Save();
}

bool GiftBoxLvPopManager::ShouldPop() const {
  const UnixSeconds now = Wall().NowUtc();
  if (now - lastOfferTime_ <= kOfferGapSeconds) return false;
  if (ProgressManager::Instance().CurrentLevel() < FeatureUnlockConfig::Instance().FeatureUnlockLevels.FreeReward)
    return false;
  if (claimCount_ >= dailyLimit_) return false;
  if (PlayerDataManager::Instance().Inventory().UserTotalCash > kNonPayerCash) return false;
  if (!Platform().Native().IsRewardedVideoReady(kVideoName)) return false;
  // A last pop that lies ahead of the clock also refuses, and at exactly 900 seconds it is still
  // too early.
  return now >= lastPopTime_ && now - lastPopTime_ > kPopGapSeconds;
}

void GiftBoxLvPopManager::ClaimCoins() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  // This is a copy, so the new gold counts only once SetInventory hands it back.
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold + kCoins);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::ad, kCoins);
  claimCount_ += 1;
  Prefs().SetInt(kCountKey, claimCount_);
  Prefs().Save();
}

void GiftBoxLvPopManager::MarkPopped() {
  // Both gaps start from the same instant, but only the pop time is saved.
  lastPopTime_ = lastOfferTime_ = Wall().NowUtc();
  SavedDate::Write(kLastPopTimeKey, lastPopTime_);
  Prefs().Save();
}

}  // namespace pf
