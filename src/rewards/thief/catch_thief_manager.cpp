/*
 * Reads a saved state from the preferences into one shared object and writes nothing back.
 */
#include "rewards/thief/catch_thief_manager.hpp"

#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"
#include "rewards/common/reward_dates.hpp"

namespace pf {

CatchThiefManager& CatchThiefManager::Instance() {
  static CatchThiefManager instance;
  return instance;
}

CatchThiefManager::CatchThiefManager() : endTime(SavedDate::kEarliest), lastStartTime(SavedDate::kEarliest) {}

void CatchThiefManager::Load() {
  auto& prefs = Prefs();
  isValid = prefs.GetInt(kIsValidKey, 0) != 0;
  piggyBankProgress = prefs.GetInt(kPiggyBankProgressKey, 0);
  // A date missing from the preferences leaves the field as it was, the earliest date after
  // construction; the number fields fall back to their defaults on each load.
  if (SavedDate::Has(kEndTimeKey)) endTime = reward_dates::Read(kEndTimeKey);
  if (SavedDate::Has(kLastStartTimeKey)) lastStartTime = reward_dates::Read(kLastStartTimeKey);
  popCount = prefs.GetInt(kPopCountKey, 0);
  startPos = prefs.GetInt(kStartPosKey, -1);
  thiefCurPos = prefs.GetInt(kThiefCurPosKey, -1);
}

}  // namespace pf
