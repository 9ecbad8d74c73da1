#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "platform/saved_date.hpp"

namespace pf {

// The continue offer's saved counts: offers opened over the player's life, and continues
// bought with a video today. They limit nothing; the daily count sends milestones.
class AddMovesCounter : public Singleton<AddMovesCounter> {
 public:
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_AddMoves";
  static constexpr const char* kCountInDayKey = "zvk_KeyCountInDay_AddMoves";
  static constexpr const char* kTriggerCountKey = "zvk_KeyAddMovesTriggerCount";

  void Load();
  // Zeroes today's count on a new calendar day; a clock set back before the last reset keeps it.
  void ResetDaily();
  void IncrementTriggerCount();
  void IncrementDailyCount();
  int GetTriggerCount() const { return triggerCount; }
  // The milestone a video continue sends at this daily count: one each for 1 to 4, a fifth
  // from 5 on.
  static const char* DailyMilestone(int count);

  UnixSeconds lastResetTime = SavedDate::kEarliest;
  int countInDay = 0;
  int triggerCount = 0;

 private:
  friend class Singleton<AddMovesCounter>;
  AddMovesCounter() = default;
};

}  // namespace pf
