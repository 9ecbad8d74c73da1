/*
 * Does the runs' date arithmetic on values the caller passes in, so no function here reads the
 * clock itself.
 */
#include "competitions/stars/star_run.hpp"

#include "platform/saved_date.hpp"

namespace pf::star_run {

int MinutesToEndOfDay(UnixSeconds now) {
  // At 23:58:30 local time 89 seconds remain, which gives 1 minute.
  const UnixSeconds endOfDay = SavedDate::LocalMidnight(now) + 86400 - 1;
  return static_cast<int>((endOfDay - now) / 60);
}

int Weekday(UnixSeconds now) { return SavedDate::LocalCivil(now).weekday; }

bool Ended(UnixSeconds end, UnixSeconds now, long long maxRunSeconds) {
  // An end exactly maxRunSeconds away still counts as running.
  return now >= end || end - now > maxRunSeconds;
}

int SecondsLeft(UnixSeconds end, UnixSeconds now, long long maxRunSeconds) {
  if (Ended(end, now, maxRunSeconds)) return -1;
  return static_cast<int>(end - now);
}

}  // namespace pf::star_run
