/*
 * Keeps a running total in the preferences and sends a token the first time the total falls in its
 * bracket. Add does this in order: gate, weekly reset, new total, save, then milestone; Load has
 * to run before it. With rollingWeek set, the total and the sent tokens are cleared together, so a
 * new week can report the same brackets again.
 */
#include "platform/analytics/bracket_counter.hpp"

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/cash_amount.hpp"

namespace pf {
namespace {
constexpr UnixSeconds kWeekSeconds = 168 * 3600;
}

BracketCounter::BracketCounter(PlatformBridge& bridge, Spec spec)
    : bridge_(bridge), spec_(std::move(spec)), sent_("zvk_KeyMessageHasSend_" + spec_.className) {}

std::string BracketCounter::Key(const char* word) const { return std::string("zvk_Key") + word + "_" + spec_.className; }

void BracketCounter::Load() {
  if (spec_.rollingWeek) start_ = SavedDate::ReadOrStartNow(Key("StartTime"));
  sent_.Load();
  std::string value_key = Key(spec_.valueWord.c_str());
  total_ = spec_.floatValue ? ReadSavedCash(value_key) : Prefs().GetInt(value_key);
  if (spec_.rollingWeek) CheckReset();
}

void BracketCounter::CheckReset() {
  if (!spec_.rollingWeek) return;
  UnixSeconds now = Wall().NowUtc();
  // The week runs from the stored start, not from a calendar day, and exactly 604800 seconds still
  // belongs to it. The next one starts at the moment of this check.
  if (now - start_ <= kWeekSeconds) return;
  start_ = now;
  SavedDate::Write(Key("StartTime"), now);
  total_ = 0;
  SaveTotal();
  sent_.Clear();
}

void BracketCounter::SaveTotal() {
  std::string key = Key(spec_.valueWord.c_str());
  if (spec_.floatValue)
    SaveCash(key, total_);
  else
    Prefs().SetInt(key, static_cast<int>(total_));
  Prefs().Save();
}

void BracketCounter::Add(double amount) {
  if (spec_.gate && !spec_.gate()) return;
  // Comes before adding, so an amount that arrives after the week has ended counts for the new
  // week.
  CheckReset();
  total_ = spec_.floatValue ? RoundToCents(total_ + amount) : total_ + amount;
  SaveTotal();
  // Only the bracket reached is sent: going from 5 to 45 with steps of 10 reports 40 and skips 10
  // to 30.
  SendMilestoneOnce(spec_.bracket(total_));
  if (spec_.alsoToken) SendMilestoneOnce(spec_.alsoToken());
}

void BracketCounter::SendMilestoneOnce(const std::string& token) {
  if (token.empty() || sent_.Contains(token)) return;
  bridge_.Native().TrackMilestone(token);
  sent_.Add(token);
  Log::Debug(spec_.logPrefix + std::to_string(static_cast<long long>(total_)) + "  " + token);
}

}  // namespace pf
