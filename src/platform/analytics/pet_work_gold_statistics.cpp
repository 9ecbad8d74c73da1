/*
 * Adds up gold over a local calendar day and reports the bracket the sum stands in, each token
 * once. Load only restores the state; the change of day is handled by CheckReset, which AddGold
 * calls before adding.
 */
#include "platform/analytics/pet_work_gold_statistics.hpp"

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr const char* kCountKey = "zvk_KeyCount_PetWorkGoldStatistics";
constexpr const char* kLastResetKey = "zvk_KeyLastResetTime_PetWorkGoldStatistics";
constexpr const char* kSentKey = "zvk_KeyHasSendMsg_PetWorkGoldStatistics";

// A lower bound belongs to its own bracket: 199 still gives getcoins50, 200 gives getcoins200.
const char* Bracket(int gold) {
  if (gold < 50) return nullptr;
  if (gold < 200) return "2_getcoins50_inworking_act";
  if (gold < 400) return "3_getcoins200_inworking_act";
  if (gold < 600) return "4_getcoins400_inworking_act";
  if (gold < 800) return "5_getcoins600_inworking_act";
  if (gold < 1000) return "6_getcoins800_inworking_act";
  return "7_getcoins1000_inworking_act";
}
}  // namespace

void PetWorkGoldStatistics::Load() {
  count_ = Prefs().GetInt(kCountKey);
  last_reset_time_ = SavedDate::Read(kLastResetKey);
  sent_ = Prefs().GetString(kSentKey);
}

void PetWorkGoldStatistics::CheckReset() {
  UnixSeconds now = Wall().NowUtc();
  if (SavedDate::SameLocalDay(now, last_reset_time_)) return;
  last_reset_time_ = now;
  SavedDate::Write(kLastResetKey, now);
  count_ = 0;
  sent_.clear();
  Prefs().SetInt(kCountKey, 0);
  Prefs().SetString(kSentKey, "");
  Prefs().Save();
}

void PetWorkGoldStatistics::AddGold(int amount) {
  CheckReset();
  count_ += amount;
  Prefs().SetInt(kCountKey, count_);
  Prefs().Save();
  // Only the bracket of the new sum is looked at: a jump from 40 to 450 reports getcoins400 and
  // passes over 50 and 200.
  const char* name = Bracket(count_);
  if (!name) return;
  const std::string& token = bridge_.Analytics().TokenFor(name);
  if (token.empty() || sent_.find(token) != std::string::npos) return;
  // Saved before the report, so a restart in between does not send the token twice.
  sent_ += token + ",";
  Prefs().SetString(kSentKey, sent_);
  Prefs().Save();
  bridge_.Native().TrackMilestone(token);
}

}  // namespace pf
