#include "rewards/common/reward_dates.hpp"

namespace pf::reward_dates {

namespace {
// Past the longest day a clock change can make, so the day after is always reached.
constexpr UnixSeconds kMoreThanADay = 26 * 3600;
}  // namespace

UnixSeconds NextLocalMidnight(UnixSeconds utc) {
  return SavedDate::LocalMidnight(SavedDate::LocalMidnight(utc) + kMoreThanADay);
}

UnixSeconds NextMonthStart(UnixSeconds utc) {
  CivilTime c = SavedDate::LocalCivil(utc);
  c.month += 1;
  if (c.month > 12) {
    c.month = 1;
    c.year += 1;
  }
  c.day = 1;
  c.hour = c.minute = c.second = 0;
  return SavedDate::FromLocalCivil(c);
}

bool TakeNewDay(std::string_view key, UnixSeconds now) {
  if (SavedDate::Has(key) && SavedDate::SameLocalDay(now, SavedDate::Read(key))) return false;
  SavedDate::Write(key, now);
  return true;
}

}  // namespace pf::reward_dates
