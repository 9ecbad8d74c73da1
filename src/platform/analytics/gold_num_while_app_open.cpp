/*
 * Stores the day before looking at the balance, so a start with too little gold also uses up that
 * day's report.
 */
#include "platform/analytics/gold_num_while_app_open.hpp"

#include <string>

#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr const char* kLastTimeKey = "zvk_KeyLastTime_GoldNumWhileAppOpen";
constexpr int kBracketGold = 2000;
}  // namespace

void GoldNumWhileAppOpen::Load() {
  UnixSeconds now = Wall().NowUtc();
  if (SavedDate::SameLocalDay(now, SavedDate::Read(kLastTimeKey))) return;
  SavedDate::Write(kLastTimeKey, now);
  int gold = bridge_.Host().gold();
  if (gold < kBracketGold) return;
  // Whole steps of 2000, at most 10: 4500 gold gives k = 2 and the name 2_reserve_400coins_act.
  int k = gold >= 10 * kBracketGold ? 10 : gold / kBracketGold;
  bridge_.Native().TrackMilestone(bridge_.Analytics().TokenFor("2_reserve_" + std::to_string(200 * k) + "coins_act"));
}

}  // namespace pf
