#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"

namespace pf {

// Reading and writing the value shapes the player state saves. Dates are written as ISO-8601
// UTC text ("2026-12-30T05:33:40Z") so a locale change never makes them unreadable.
//
// The one reader of date texts, for every saved date and the server's time: ISO 8601 (date
// alone, with a time, with Z or an offset), and the locale texts older saves hold:
// "2026/12/30 05:33:40", "12/30/2026 05:33:40", "30/12/2026 05:33:40" (day first when the first
// number cannot be a month) and "30.12.2026 05:33:40"; the time and its seconds are optional.
// Dates that do not exist (2026-02-30) are refused, and locale texts before 1970.
std::optional<UnixSeconds> ParseDateText(std::string_view text);
// The date under the key; nothing when the key is empty, or unreadable (logged).
std::optional<UnixSeconds> ReadSavedDate(std::string_view key);
void WriteSavedDate(std::string_view key, UnixSeconds t);
// Day number (days since 1970-01-01) of the calendar day a date text names, read as above.
std::optional<long long> ParseDayNumber(std::string_view text);
// A count that can never be negative; a negative or wrong-typed value reads as the fallback/0.
int ReadSavedCount(std::string_view key, int fallback = 0);

// "3,2,x,,1" -> {3,2,0,0,1}: a piece that is not a whole integer counts as 0. At most maxCount
// pieces are kept. An empty text is an empty list.
std::vector<int> ParseIntList(std::string_view text, char separator, std::size_t maxCount);
std::string JoinIntList(const std::vector<int>& values, char separator);
// The comma-joined list under the key, at most maxCount entries; an entry that is not a whole
// number in lo..hi (lo <= 0) reads as 0: a star count of 9 is as damaged as "x". When anything
// had to be cleaned one warning says what and the cleaned list is saved back.
std::vector<int> ReadSavedIntList(std::string_view key, std::size_t maxCount, int lo, int hi);
std::optional<int> ParseWholeInt(std::string_view text);

}  // namespace pf
