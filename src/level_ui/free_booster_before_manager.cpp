#include "level_ui/free_booster_before_manager.hpp"

#include "engine/preferences.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"

namespace pf {

void FreeBoosterBeforeManager::Load() {
  totalCount_ = Prefs().GetInt(kTotalCountKey, 0);
  showCount_ = Prefs().GetInt(kShowCountKey, 0);
  // An empty or unreadable text reads as the earliest date.
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
  lastAdsTime_ = SavedDate::Read(kLastAdsTimeKey);
}

void FreeBoosterBeforeManager::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
}

bool FreeBoosterBeforeManager::CanOffer() const {
  NativeBridge& native = Platform().Native();
  int level = native.GetRemoteInt(kLevelControlName);
  if (level < 1) level = kDefaultLevelControl;
  // A negative daily cap never offers; a negative gap needs no wait.
  const int max = native.GetRemoteInt(kMaxTimeName);
  const int gap = native.GetRemoteInt(kFrequencyName);
  if (ProgressManager::Instance().CurrentLevel() < level || showCount_ >= max) return false;
  // A clock set back before the last offer gives a negative wait: no offer until it catches up.
  return Wall().NowUtc() - lastAdsTime_ > UnixSeconds(gap);
}

void FreeBoosterBeforeManager::SetShowCount(int n) {
  showCount_ = n;
  Prefs().SetInt(kShowCountKey, n);
}

void FreeBoosterBeforeManager::SaveLastAdsTime() {
  lastAdsTime_ = Wall().NowUtc();
  SavedDate::Write(kLastAdsTimeKey, lastAdsTime_);
}

void FreeBoosterBeforeManager::SetTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(kTotalCountKey, n);
  SendVideoCountMilestone(kEventPrefix, n);
}

void FreeBoosterBeforeManager::CountOfferShown() {
  SetShowCount(showCount_ + 1);
  SaveLastAdsTime();
}

}  // namespace pf
