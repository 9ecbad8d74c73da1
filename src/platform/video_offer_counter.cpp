/*
 * Keeps one offer's counts and times in memory and writes each change straight to the preferences.
 * Load comes first, since the other methods work on the values in memory. ResetDaily should run
 * before WithinLimits, which compares today's count without checking the date itself.
 */
#include "platform/video_offer_counter.hpp"

#include <string>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {

bool IsVideoCountMilestone(int n) { return n == 1 || n == 3 || n == 5 || n == 10; }

void SendVideoCountMilestone(const char* prefix, int n) {
  if (IsVideoCountMilestone(n)) Platform().Analytics().TrackAttributionAndDesignEvent(prefix + std::to_string(n));
}

void VideoOfferCounter::Load() {
  totalCount_ = Prefs().GetInt(keys_.totalCount, 0);
  showCount_ = Prefs().GetInt(keys_.showCount, 0);
  // An empty or unreadable text reads as the earliest date.
  lastResetTime_ = SavedDate::Read(keys_.lastResetTime);
  lastAdsTime_ = SavedDate::Read(keys_.lastAdsTime);
}

void VideoOfferCounter::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(keys_.lastResetTime, now);
}

bool VideoOfferCounter::WithinLimits(int maxPerDay, int gapSeconds) const {
  if (showCount_ >= maxPerDay) return false;
  // The gap is strict: with a last offer at 1000 and a gap of 60, 1060 is still refused and 1061
  // passes.
  return Wall().NowUtc() - lastAdsTime_ > UnixSeconds(gapSeconds);
}

void VideoOfferCounter::SetShowCount(int n) {
  showCount_ = n;
  Prefs().SetInt(keys_.showCount, n);
}

// Stores only the time; the caller raises today's count through SetShowCount.
void VideoOfferCounter::MarkShown() {
  lastAdsTime_ = Wall().NowUtc();
  SavedDate::Write(keys_.lastAdsTime, lastAdsTime_);
}

void VideoOfferCounter::SetTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(keys_.totalCount, n);
  // Sent on each call with a milestone value, so setting the same total twice sends the event
  // twice.
  SendVideoCountMilestone(keys_.eventPrefix, n);
}

}  // namespace pf
