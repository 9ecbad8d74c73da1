/*
 * Keeps one dated period's running flag, end and open record in step with the preferences. Load
 * restores them and closes a period that is over; RefreshOpenState opens one when the level, the
 * blocker, the dates and the record all allow it.
 */
#include "map/event_window_state.hpp"

#include "engine/preferences.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {

EventWindowState::EventWindowState(Keys keys, DateWindow window, std::function<bool()> blocked)
    : keys_(keys), window_(window), blocked_(std::move(blocked)) {}

void EventWindowState::Load() {
  isValid = Prefs().GetInt(keys_.isValid, 0);
  endTime = ReadSavedDate(keys_.endTime).value_or(kEarliest);
  openRecord = Prefs().GetString(keys_.openRecord);
  CheckExpire();
}

void EventWindowState::CheckExpire() {
  // The stored end is in UTC, so it is compared with UTC time; the period closes at that very
  // second.
  if (isValid == 0 || Wall().NowUtc() < endTime) return;
  isValid = 0;
  Prefs().SetInt(keys_.isValid, 0);
  Prefs().Save();
}

bool EventWindowState::TryGetCurrentWindow(UnixSeconds& end, std::string& id) const {
  const UnixSeconds local = Wall().NowLocal();
  if (FromCivil(window_.startsAfter) < local && local < FromCivil(window_.endsBefore)) {
    // The bounds are local dates; the stored end is the instant they name on this device.
    end = FromCivil(window_.endsBefore) - Wall().LocalOffsetSeconds();
    id = window_.id;
    return true;
  }
  end = Wall().NowUtc();
  id.clear();
  return false;
}

void EventWindowState::RefreshOpenState() {
  if (ProgressManager::Instance().CurrentLevel() < unlockLevel) return;
  if (blocked_ && blocked_()) return;
  UnixSeconds end = 0;
  std::string id;
  if (!TryGetCurrentWindow(end, id)) return;
  // This is a substring search, so no id may be contained in another id of the record.
  if (openRecord.find(id) != std::string::npos) return;
  if (isValid != 0) return;
  isValid = 1;
  Prefs().SetInt(keys_.isValid, 1);
  endTime = end;
  WriteSavedDate(keys_.endTime, endTime);
  openRecord += id + ",";
  Prefs().SetString(keys_.openRecord, openRecord);
  Prefs().Save();
}

EventWindowState::Phase EventWindowState::GetPhase() const {
  // The running flag goes first, because the id is in the record from the moment the period opens.
  if (isValid == 1) return Phase::running;
  if (!openRecord.empty() && openRecord.find(window_.id) != std::string::npos) return Phase::ended;
  return Phase::notOpened;
}

}  // namespace pf
