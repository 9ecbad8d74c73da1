/*
 * Counts within a window that no timer closes: Load and AddCount find its end through CheckReset,
 * which reports and restarts.
 */
#include "platform/analytics/interval_counter.hpp"

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr UnixSeconds kWindowSeconds = 1440 * 60;
}

void IntervalCounter::Load() {
  start_ = SavedDate::ReadOrStartNow(Key("StartTime"));
  count_ = Prefs().GetInt(Key(spec_.valueWord));
  CheckReset();
}

void IntervalCounter::CheckReset() {
  UnixSeconds now = Wall().NowUtc();
  // Exactly 86400 seconds still belong to the window; one second more closes it.
  if (now - start_ <= kWindowSeconds) return;
  std::string token = spec_.bracket(count_);
  if (!token.empty()) bridge_.Native().TrackMilestone(token);
  Log::Debug(spec_.logPrefix + std::to_string(count_) + "  " + token);
  start_ = now;
  SavedDate::Write(Key("StartTime"), now);
  count_ = 0;
  Prefs().SetInt(Key(spec_.valueWord), 0);
  Prefs().Save();
  if (spec_.onRestart) spec_.onRestart();
}

void IntervalCounter::AddCount() {
  // An expired window is closed first, so this advert becomes number 1 of the new one.
  CheckReset();
  ++count_;
  Prefs().SetInt(Key(spec_.valueWord), count_);
  Prefs().Save();
  if (spec_.onCount) spec_.onCount(count_);
}

}  // namespace pf
