/*
 * Anchors a received server date to a monotonic clock, so the offset of the wall clock can be
 * worked out at any later moment. The last offset is saved in the preferences and answers until a
 * date arrives in this run.
 */
#include "frame/services/sdk_time_manager.hpp"

#include <chrono>
#include <cmath>

#include "frame/app_bridge.hpp"
#include "player/saved_values.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"

namespace pf {

SDKTimeManager::SDKTimeManager() {
  real_time_ = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

void SDKTimeManager::RequestServerTime() {
  if (!server_utc_) Bridge().GetServerTime();
}

void SDKTimeManager::OnServerTime(const std::string& date) {
  auto t = ParseDateText(date);
  if (!t) {
    Log::Warning("server time not readable: " + date);
    return;
  }
  server_utc_ = *t;
  arrived_real_ = real_time_();
  // Both anchor fields must be set first: without a server time the getter would return the old
  // saved value.
  Prefs().SetInt(kKeyTimeSpan, GetTimeOffsetMinutes());
}

int SDKTimeManager::GetTimeOffsetMinutes() const {
  if (!server_utc_) return Prefs().GetInt(kKeyTimeSpan, 0);
  double server_now = static_cast<double>(*server_utc_) + (real_time_() - arrived_real_);
  double minutes = (static_cast<double>(Wall().NowUtc()) - server_now) / 60.0;
  // Truncates toward zero: 150 seconds ahead gives 2, 90 seconds behind gives -1.
  return static_cast<int>(std::trunc(minutes));
}

std::string SDKTimeManager::GetTimeText() const {
  std::string offset = std::to_string(GetTimeOffsetMinutes());
  if (!server_utc_) return "No server time obtained  time difference:" + offset + "minute";
  return "Server time:" + FormatIso8601(*server_utc_) + "  time difference:" + offset + "minute";
}

}  // namespace pf
