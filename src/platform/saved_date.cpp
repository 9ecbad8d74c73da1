/*
 * Moves UTC dates in and out of the preferences and answers local calendar questions by adding the
 * device's offset, working on the civil fields and taking the offset off again. Write saves the
 * store itself, so its callers need no further save.
 */
#include "platform/saved_date.hpp"

#include "engine/preferences.hpp"
#include "player/saved_values.hpp"

namespace pf::SavedDate {

UnixSeconds Read(std::string_view key) { return ReadSavedDate(key).value_or(kEarliest); }

bool Has(std::string_view key) { return ParseDateText(Prefs().GetString(key)).has_value(); }

void Write(std::string_view key, UnixSeconds utc) {
  WriteSavedDate(key, utc);
  Prefs().Save();
}

UnixSeconds ReadOrStartNow(std::string_view key) {
  if (auto t = ReadSavedDate(key)) return *t;
  // Missing or unreadable: the interval starts now rather than in year 1.
  const UnixSeconds now = Wall().NowUtc();
  Write(key, now);
  return now;
}

CivilTime LocalCivil(UnixSeconds utc) { return ToCivil(utc + Wall().LocalOffsetSeconds()); }

bool SameLocalDay(UnixSeconds a, UnixSeconds b) {
  CivilTime x = LocalCivil(a), y = LocalCivil(b);
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

long long LocalDayNumber(UnixSeconds utc) {
  CivilTime c = LocalCivil(utc);
  c.hour = c.minute = c.second = 0;
  // With the time cleared the division is exact, before 1970 too. With an offset of 7200, utc
  // 82800 is 01:00 on 2 January 1970, so this gives 86400 / 86400 = 1.
  return FromCivil(c) / 86400;
}

UnixSeconds LocalMidnight(UnixSeconds utc) {
  CivilTime c = LocalCivil(utc);
  c.hour = c.minute = c.second = 0;
  return FromLocalCivil(c);
}

UnixSeconds FromLocalCivil(const CivilTime& local) { return FromCivil(local) - Wall().LocalOffsetSeconds(); }

}  // namespace pf::SavedDate
