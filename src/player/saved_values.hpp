#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"

namespace pf {

// Reading and writing the value shapes the player state saves. Dates are ISO-8601 UTC text so a
// locale change never makes them unreadable.
std::optional<UnixSeconds> ReadSavedDate(std::string_view key);
void WriteSavedDate(std::string_view key, UnixSeconds t);
// A count that can never be negative; a negative or wrong-typed value reads as the fallback/0.
int ReadSavedCount(std::string_view key, int fallback = 0);

// "3,2,x,,1" -> {3,2,0,0,1}: a piece that is not a whole integer counts as 0. At most maxCount
// pieces are kept. An empty text is an empty list.
std::vector<int> ParseIntList(std::string_view text, char separator, std::size_t maxCount);
std::string JoinIntList(const std::vector<int>& values, char separator);
std::optional<int> ParseWholeInt(std::string_view text);

}  // namespace pf
