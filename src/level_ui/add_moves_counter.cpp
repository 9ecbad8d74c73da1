/*
 * Keeps two saved counts in step with the preferences: each increment changes the field, then
 * writes it. Load has to run first, or an increment would overwrite the saved count with one that
 * started from 0. ResetDaily has to run before the day's first IncrementDailyCount, which does not
 * look at the date itself.
 */
#include "level_ui/add_moves_counter.hpp"

#include "engine/preferences.hpp"
#include "level_ui/continue_milestone.hpp"
#include "player/saved_values.hpp"

namespace pf {

void AddMovesCounter::Load() {
  lastResetTime = SavedDate::Read(kLastResetTimeKey);
  countInDay = ReadSavedCount(kCountInDayKey);
  triggerCount = ReadSavedCount(kTriggerCountKey);
}

void AddMovesCounter::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  if (now < lastResetTime || SavedDate::SameLocalDay(now, lastResetTime)) return;
  countInDay = 0;
  Prefs().SetInt(kCountInDayKey, 0);
  lastResetTime = now;
  SavedDate::Write(kLastResetTimeKey, now);
}

void AddMovesCounter::IncrementTriggerCount() {
  ++triggerCount;
  Prefs().SetInt(kTriggerCountKey, triggerCount);
}

const char* AddMovesCounter::DailyMilestone(int count) {
  static constexpr const char* kNames[] = {"2_relive_video_day_1", "2_relive_video_day_2", "2_relive_video_day_3",
                                           "2_relive_video_day_4", "2_relive_video_day_5_plus"};
  if (count < 1) return nullptr;
  // Count 3 gives index 2, the day 3 name; count 7 gives index 4, the last.
  return kNames[count >= 5 ? 4 : count - 1];
}

void AddMovesCounter::IncrementDailyCount() {
  ++countInDay;
  Prefs().SetInt(kCountInDayKey, countInDay);
  if (const char* name = DailyMilestone(countInDay)) SendContinueMilestone(name);
}

}  // namespace pf
