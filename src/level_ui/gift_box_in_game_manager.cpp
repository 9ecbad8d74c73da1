/*
 * Keeps the counts and dates that decide whether a gift box may be offered, and books the payouts
 * of its two videos. Load has to run first: the members start at zero, and the reward methods
 * write member plus one back to the preferences. Each reward raises its own running count and the
 * shared daily count, which ResetDaily clears on a new local day. IsEnabled only reads this state,
 * while SaveLastPopTime starts the waiting gap it checks.
 */
#include "level_ui/gift_box_in_game_manager.hpp"

#include "engine/preferences.hpp"
#include "level_ui/gift_box_in_game_windows.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "player/player_data_manager.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

void SendMilestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

void GiftBoxInGameManager::Load() {
  countInGame_ = Prefs().GetInt(kCountInGameKey, 0);
  countAfterGame_ = Prefs().GetInt(kCountAfterGameKey, 0);
  dailyCount_ = Prefs().GetInt(kDailyCountKey, 0);
  // An empty or unreadable text reads as the earliest date.
  lastPopTime_ = SavedDate::Read(kLastPopTimeKey);
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
}

void GiftBoxInGameManager::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  // A clock set back before the last reset clears nothing, so the daily count stays until the time
  // is past that reset and on another day.
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetDailyCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
  Prefs().Save();
}

bool GiftBoxInGameManager::IsEnabled() const {
  // A daily count of 4 still passes and 5 does not.
  if (ProgressManager::Instance().CurrentLevel() < kMinLevelIndex || dailyCount_ > kMaxDailyCount) return false;
  if (!Platform().Native().IsRewardedVideoReady(kVideoUnit)) return false;
  // A clock set back before the last box offers none until it has caught up.
  const UnixSeconds now = Wall().NowUtc();
  // The gap must be exceeded: 120 s after the last box is still refused, 121 s is enough.
  return now >= lastPopTime_ && now - lastPopTime_ > kPopGapSeconds;
}

void GiftBoxInGameManager::SaveLastPopTime() {
  lastPopTime_ = Wall().NowUtc();
  SavedDate::Write(kLastPopTimeKey, lastPopTime_);
  Prefs().Save();
}

// Does not save by itself; the callers do so once they have written their other values.
void GiftBoxInGameManager::SetDailyCount(int n) {
  dailyCount_ = n;
  Prefs().SetInt(kDailyCountKey, n);
}

void GiftBoxInGameManager::OnInGameAdRewarded() {
  SendMilestone("2_gameing_videogift_ad_imp");
  SetDailyCount(dailyCount_ + 1);
  countInGame_ += 1;
  Prefs().SetInt(kCountInGameKey, countInGame_);
  Prefs().Save();
  SendVideoCountMilestone(kInGameEventPrefix, countInGame_);
}

void GiftBoxInGameManager::OnAfterGameAdRewarded() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold + kAfterGameCoins);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::ad_gamegift, kAfterGameCoins);
  SetDailyCount(dailyCount_ + 1);
  countAfterGame_ += 1;
  Prefs().SetInt(kCountAfterGameKey, countAfterGame_);
  Prefs().Save();
  // The offer window may already be closed; the coins and counts above do not depend on it.
  if (GiftBoxInGameToCoinWindow* w = GiftBoxInGameToCoinWindow::Instance()) w->WatchAd_CallBack();
  SendVideoCountMilestone(kAfterGameEventPrefix, countAfterGame_);
}

}  // namespace pf
