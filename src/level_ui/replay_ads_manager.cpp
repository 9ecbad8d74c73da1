/*
 * Keeps the video button's counts and times in memory and writes each change to the preferences.
 * Load has to run first, or the limits are judged from zeroes.
 */
#include "level_ui/replay_ads_manager.hpp"

#include "engine/preferences.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {

void ReplayAdsManager::Load() {
  totalCount_ = ReadSavedCount(kTotalCountKey);
  showCount_ = ReadSavedCount(kShowCountKey);
  // An empty or unreadable text reads as the earliest date.
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
  lastAdTime_ = SavedDate::Read(kLastAdsTimeKey);
}

void ReplayAdsManager::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  // A clock behind the last reset also stops here, so turning it back does not earn a fresh count.
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
  Prefs().Save();
}

// Both limits are remote values read on each call. The wait must exceed the gap: with a gap of 60,
// a button shown 60 seconds ago still blocks and 61 seconds passes.
bool ReplayAdsManager::CanShow() const {
  NativeBridge& native = Platform().Native();
  const int max = native.GetRemoteInt(kMaxTimeName);
  const int gap = native.GetRemoteInt(kFrequencyName);
  if (ProgressManager::Instance().CurrentLevel() < kFromLevel || showCount_ >= max) return false;
  // A clock set back before the last button gives a negative wait: none until it catches up.
  return Wall().NowUtc() - lastAdTime_ > UnixSeconds(gap);
}

void ReplayAdsManager::SetShowCount(int n) {
  showCount_ = n;
  Prefs().SetInt(kShowCountKey, n);
}

void ReplayAdsManager::SetLastAdTime(UnixSeconds t) {
  lastAdTime_ = t;
  SavedDate::Write(kLastAdsTimeKey, t);
}

void ReplayAdsManager::SetTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(kTotalCountKey, n);
  SendVideoCountMilestone(kEventPrefix, n);
}

void ReplayAdsManager::CountButtonShown() {
  SetShowCount(showCount_ + 1);
  SetLastAdTime(Wall().NowUtc());
}

}  // namespace pf
