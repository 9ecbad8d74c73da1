/*
 * Opens and expires a dated offer, changing the caller's fields and the saved values together.
 * DatedOfferState is passed by value but holds references, so the assignments reach the caller.
 */
#include "events/common/dated_offer.hpp"

#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"

namespace pf::dated_offer {

void OpenInWindow(const DatedOfferKeys& keys, DatedOfferState s, const char* id, UnixSeconds start, UnixSeconds end) {
  const UnixSeconds now = Wall().NowUtc();
  if (!(now > start && now < end)) return;
  const std::string mark = std::string(id) + ",";
  if (s.openRecord.find(mark) != std::string::npos || s.isValid == 1) return;
  s.isValid = 1;
  s.endTime = end;
  s.popCount = 0;
  s.openRecord += mark;
  PreferencesStore& prefs = Prefs();
  prefs.SetInt(keys.isValid, 1);
  SavedDate::Write(keys.endTime, end);
  prefs.SetInt(keys.popCount, 0);
  prefs.SetString(keys.openRecord, s.openRecord);
  prefs.Save();
}

void ExpireIfEnded(const DatedOfferKeys& keys, DatedOfferState s) {
  // An offer is closed at the very second of endTime, matching OpenInWindow, which no longer opens
  // at that second.
  if (s.isValid != 1 || Wall().NowUtc() < s.endTime) return;
  s.isValid = 0;
  Prefs().SetInt(keys.isValid, 0);
  Prefs().Save();
}

}  // namespace pf::dated_offer
