/*
 * Decides whether an interstitial may show, from the player's level, the time since the last one
 * and the triggers counted since then. The counters and times are held in fields and written
 * through to saved preferences on change; Load fills the fields, which hold defaults until then.
 * ShouldShow changes no counter, so RecordShow has to follow a shown interstitial to restart the
 * wait.
 */
#include "level_ui/insert_screen_ads_manager.hpp"

#include <climits>
#include <string>

#include "engine/preferences.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A negative minimum would make every trigger count; it is read as absent.
int PartOr(std::string_view part, int fallback) {
  auto v = ParseWholeInt(Trim(part));
  return v && *v >= 0 ? *v : fallback;
}

}  // namespace

// "5/60" gives 5 triggers and 60 seconds, "5" keeps the default 180 seconds, and "/60" keeps the
// default 2 triggers. Without a slash the whole text is the first part.
InsertScreenAdsManager::Frequency InsertScreenAdsManager::ParseFrequency(std::string_view text) {
  Frequency f;
  if (Trim(text).empty()) return f;
  const std::size_t slash = text.find('/');
  f.minTriggers = PartOr(text.substr(0, slash), kDefaultMinTriggers);
  if (slash == std::string_view::npos) return f;
  std::string_view rest = text.substr(slash + 1);
  f.minSeconds = PartOr(rest.substr(0, rest.find('/')), kDefaultMinSeconds);
  return f;
}

int InsertScreenAdsManager::CountryThreshold(std::string_view country) {
  // Contained as a substring, as the list is written; an empty code is contained too.
  return std::string_view(kCountryList).find(country) != std::string_view::npos ? kListedCountryLevel
                                                                                 : kOtherCountryLevel;
}

void InsertScreenAdsManager::Load() {
  triggerCount_ = ReadSavedCount(kTriggerCountKey);
  dailyShowCount_ = ReadSavedCount(kShowCountKey);
  // An empty or unreadable text reads as the earliest date.
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
  lastAdsTime_ = SavedDate::Read(kLastAdsTimeKey);
}

// The stored date moves together with the count, so further calls on the same local day leave the
// count alone.
void InsertScreenAdsManager::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetDailyShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
}

void InsertScreenAdsManager::SetTriggerCount(int count) {
  triggerCount_ = count;
  Prefs().SetInt(kTriggerCountKey, count);
}

// A remote threshold below 1 gives way to the one for the country. The threshold used is kept for
// LevelThreshold even when the answer is no.
bool InsertScreenAdsManager::ShouldShow() {
  NativeBridge& native = Platform().Native();
  int threshold = native.GetRemoteInt(kLevelControlName);
  const Frequency f = ParseFrequency(native.GetRemoteString(kFrequencyName));
  if (threshold < 1) threshold = CountryThreshold(native.GetCountry());
  levelThreshold_ = threshold;
  if (ProgressManager::Instance().CurrentLevel() < threshold || dailyShowCount_ == INT_MAX) return false;
  // A clock set back before the last interstitial waits until it has caught up.
  const UnixSeconds since = Wall().NowUtc() - lastAdsTime_;
  // Both comparisons are strict: with the defaults it takes a third trigger and more than 180
  // seconds.
  return since > UnixSeconds(f.minSeconds) && triggerCount_ > f.minTriggers;
}

void InsertScreenAdsManager::SetDailyShowCount(int count) {
  dailyShowCount_ = count;
  Prefs().SetInt(kShowCountKey, count);
}

void InsertScreenAdsManager::SaveLastAdTime() {
  lastAdsTime_ = Wall().NowUtc();
  SavedDate::Write(kLastAdsTimeKey, lastAdsTime_);
}

void InsertScreenAdsManager::RecordShow() {
  // Stops at INT_MAX because one more would overflow; ShouldShow refuses at that value until the
  // count is reset.
  if (dailyShowCount_ < INT_MAX) SetDailyShowCount(dailyShowCount_ + 1);
  SaveLastAdTime();
  SetTriggerCount(0);
}

}  // namespace pf
