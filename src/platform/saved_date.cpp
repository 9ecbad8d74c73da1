#include "platform/saved_date.hpp"

#include "engine/preferences.hpp"

namespace pf::SavedDate {

UnixSeconds Read(std::string_view key) {
  UnixSeconds t = kEarliest;
  std::string text = Prefs().GetString(key);
  if (text.empty() || !ParseIso8601(text, t)) return kEarliest;
  return t;
}

bool Has(std::string_view key) {
  UnixSeconds t;
  std::string text = Prefs().GetString(key);
  return !text.empty() && ParseIso8601(text, t);
}

void Write(std::string_view key, UnixSeconds utc) {
  Prefs().SetString(key, FormatIso8601(utc));
  Prefs().Save();
}

UnixSeconds ReadOrStartNow(std::string_view key) {
  if (!Prefs().GetString(key).empty()) return Read(key);
  const UnixSeconds now = Wall().NowUtc();
  Write(key, now);
  return now;
}

CivilTime LocalCivil(UnixSeconds utc) { return ToCivil(utc + Wall().LocalOffsetSeconds()); }

bool SameLocalDay(UnixSeconds a, UnixSeconds b) {
  CivilTime x = LocalCivil(a), y = LocalCivil(b);
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

UnixSeconds LocalMidnight(UnixSeconds utc) {
  CivilTime c = LocalCivil(utc);
  c.hour = c.minute = c.second = 0;
  return FromLocalCivil(c);
}

UnixSeconds FromLocalCivil(const CivilTime& local) { return FromCivil(local) - Wall().LocalOffsetSeconds(); }

}  // namespace pf::SavedDate
