#pragma once
#include "engine/clock.hpp"

// Dates of the star competitions' runs. Runs end on the local calendar (the last minute of a
// day); the end is stored as an instant, so a change of zone or language cannot move it.
namespace pf::star_run {

// Whole minutes from `now` to 23:59:59 of its local day, cut towards zero.
int MinutesToEndOfDay(UnixSeconds now);
// Local weekday of `now`, 0 = Sunday.
int Weekday(UnixSeconds now);
// A run has ended at or after its end, and also when its end lies further off than a run can
// last: a damaged date, or a clock that was set far forward when the run opened.
bool Ended(UnixSeconds end, UnixSeconds now, long long maxRunSeconds);
// Whole seconds to the end; -1 once ended.
int SecondsLeft(UnixSeconds end, UnixSeconds now, long long maxRunSeconds);

}  // namespace pf::star_run
