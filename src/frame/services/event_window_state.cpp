/*
 * Runs one dated event as a small state machine kept in preferences. Load restores it and, unless
 * the rules say otherwise, expires a finished run at once; RefreshOpenState starts a run when a
 * window holds now, and CheckExpire ends it. Both change the public fields and the saved keys
 * together, then save. The pop methods work on the open run, while the record of window ids
 * outlives it, which is what blocks a second opening.
 */
#include "frame/services/event_window_state.hpp"

#include "engine/preferences.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

// Rounds down for negative times too, which the earliest date needs: local = -1 gives (-1 - 86399)
// / 86400 = -1, while plain division would give 0, the day after.
std::int64_t LocalDay(UnixSeconds utc) {
  const UnixSeconds local = utc + Wall().LocalOffsetSeconds();
  return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

}  // namespace

EventWindowState::EventWindowState(Keys keys, DateWindow window, std::function<bool()> blocked) : keys_(keys) {
  rules_.windows.push_back(std::move(window));
  rules_.blocked = std::move(blocked);
}

EventWindowState::EventWindowState(Keys keys, Rules rules) : keys_(keys), rules_(std::move(rules)) {}

void EventWindowState::Load() {
  PreferencesStore& prefs = Prefs();
  isValid = prefs.GetInt(keys_.isValid, 0);
  endTime = ReadSavedDate(keys_.endTime).value_or(kEarliest);
  openRecord = prefs.GetString(keys_.openRecord);
  if (keys_.popCount) popCount = prefs.GetInt(keys_.popCount, 0);
  if (keys_.popCountResetTime) popCountResetTime = ReadSavedDate(keys_.popCountResetTime).value_or(kEarliest);
  if (keys_.activityId) activityId = prefs.GetString(keys_.activityId);
  // Comes last, because expiry tests the flag and end time just read and clears the activity id.
  if (rules_.expireOnLoad) CheckExpire();
}

void EventWindowState::CheckExpire() {
  if (isValid == 0) return;
  const UnixSeconds now = Wall().NowUtc();
  // With endTime 1000 a run ends at now = 1000 by default, but only from 1001 with endsAfterEnd.
  if (rules_.endsAfterEnd ? now <= endTime : now < endTime) return;
  if (rules_.holdOpen && rules_.holdOpen()) return;
  isValid = 0;
  Prefs().SetInt(keys_.isValid, 0);
  if (rules_.onExpire) rules_.onExpire();
  if (keys_.activityId) {
    activityId.clear();
    Prefs().SetString(keys_.activityId, activityId);
  }
  Prefs().Save();
}

bool EventWindowState::TryGetCurrentWindow(UnixSeconds& end, std::string& id) const {
  const UnixSeconds local = Wall().NowLocal();
  for (const DateWindow& w : rules_.windows) {
    if (FromCivil(w.startsAfter) < local && local < FromCivil(w.endsBefore)) {
      // The bounds are local dates; the stored end is the instant they name on this device.
      end = FromCivil(w.endsBefore) - Wall().LocalOffsetSeconds();
      id = w.id;
      return true;
    }
  }
  end = Wall().NowUtc();
  id.clear();
  return false;
}

void EventWindowState::RefreshOpenState() {
  if (rules_.openGate ? !rules_.openGate() : ProgressManager::Instance().CurrentLevel() < unlockLevel) return;
  if (rules_.blocked && rules_.blocked()) return;
  UnixSeconds end = 0;
  std::string id;
  if (!TryGetCurrentWindow(end, id)) return;
  if (openRecord.find(id) != std::string::npos) return;
  // A run still flagged open keeps its end, so an overdue one must pass CheckExpire before a new
  // window can start.
  if (isValid != 0) return;
  PreferencesStore& prefs = Prefs();
  isValid = 1;
  prefs.SetInt(keys_.isValid, 1);
  endTime = end;
  WriteSavedDate(keys_.endTime, endTime);
  auto record = [&] {
    openRecord += id + ",";
    prefs.SetString(keys_.openRecord, openRecord);
  };
  auto pops = [&] {
    if (!keys_.popCount) return;
    popCount = 0;
    prefs.SetInt(keys_.popCount, 0);
  };
  if (rules_.order == OpenOrder::recordThenPopCount) {
    record();
    pops();
  } else {
    pops();
    record();
  }
  if (rules_.onOpen) rules_.onOpen();
  if (keys_.activityId) {
    activityId = id;
    prefs.SetString(keys_.activityId, activityId);
  }
  prefs.Save();
}

void EventWindowState::ResetDailyIfNewDay() {
  if (!keys_.popCountResetTime || !PopGateOpen() || isValid == 0) return;
  const UnixSeconds now = Wall().NowUtc();
  // Any other calendar day, earlier ones too: a clock set back a day resets the count as well.
  if (LocalDay(now) == LocalDay(popCountResetTime)) return;
  popCountResetTime = now;
  WriteSavedDate(keys_.popCountResetTime, now);
  popCount = 0;
  if (keys_.popCount) Prefs().SetInt(keys_.popCount, 0);
  Prefs().Save();
}

// One pop per run, or per calendar day where the daily reset zeroes the count.
bool EventWindowState::CanPopToday() const { return PopGateOpen() && isValid == 1 && popCount < 1; }

void EventWindowState::IncPopCount() {
  ++popCount;
  if (keys_.popCount) Prefs().SetInt(keys_.popCount, popCount);
  Prefs().Save();
}

int EventWindowState::GetLeftSeconds() const {
  const UnixSeconds now = Wall().NowUtc();
  // A run kept past its end by holdOpen also answers -1, though isValid is still set.
  if (!PopGateOpen() || isValid == 0 || now >= endTime) return -1;
  return int(endTime - now);
}

EventWindowState::Phase EventWindowState::GetPhase() const {
  if (isValid == 1) return Phase::running;
  // One recorded window is enough for ended, even when a later window has yet to open.
  for (const DateWindow& w : rules_.windows)
    if (!openRecord.empty() && openRecord.find(w.id) != std::string::npos) return Phase::ended;
  return Phase::notOpened;
}

}  // namespace pf
