#pragma once
#include <string_view>

#include "platform/saved_date.hpp"

namespace pf::reward_dates {

// Reward features store their date-times through SavedDate: written as invariant ISO 8601 text,
// read back leniently (older locale texts too), and an empty or unreadable text reads as
// SavedDate::kEarliest, so a lost end time counts as long past.
inline UnixSeconds Read(std::string_view key) { return SavedDate::Read(key); }
inline void Write(std::string_view key, UnixSeconds utc) { SavedDate::Write(key, utc); }

// The next local midnight after `utc` (a time at midnight gives the one a day later).
UnixSeconds NextLocalMidnight(UnixSeconds utc);
// Local midnight at the start of the first day of the month after the one holding `utc`.
UnixSeconds NextMonthStart(UnixSeconds utc);

// A once-a-day action: true when `now` lies on another local calendar day than the date stored
// under `key` (backwards too, or when none is readable); then `now` is stored.
bool TakeNewDay(std::string_view key, UnixSeconds now);

}  // namespace pf::reward_dates
