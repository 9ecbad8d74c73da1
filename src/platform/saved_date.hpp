#pragma once
#include <string_view>

#include "engine/clock.hpp"

namespace pf {

// Dates in the preferences store are written as ISO 8601 UTC text, whatever the device
// language, so a locale change between runs cannot swap day and month. Reading goes through the
// player state's one date reader (ParseDateText), which also takes older locale texts.
namespace SavedDate {
// 0001-01-01T00:00:00Z: what a missing or unreadable date reads as.
inline constexpr UnixSeconds kEarliest = -62135596800;

UnixSeconds Read(std::string_view key);
// True when the key holds a readable date.
bool Has(std::string_view key);
void Write(std::string_view key, UnixSeconds utc);
// The date under the key; an empty or unreadable key starts now, written there.
UnixSeconds ReadOrStartNow(std::string_view key);

// Calendar questions are asked in the device's local time.
CivilTime LocalCivil(UnixSeconds utc);
bool SameLocalDay(UnixSeconds a, UnixSeconds b);
// Days since 1970-01-01 of the local calendar day holding `utc`.
long long LocalDayNumber(UnixSeconds utc);
// UTC instant of local midnight at the start of the day holding `utc`.
UnixSeconds LocalMidnight(UnixSeconds utc);
// UTC instant of a local wall-clock time.
UnixSeconds FromLocalCivil(const CivilTime& local);
}  // namespace SavedDate

}  // namespace pf
