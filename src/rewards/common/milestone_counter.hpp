#pragma once
#include <string>
#include <string_view>

namespace pf::milestone_counter {

// Counters reported to analytics only when they reach 1, 3, 5 or 10.
bool IsReported(int count);
// Raises the count saved under `key` by one and returns the new count.
int Bump(std::string_view key);
// Bump, then the event name `prefix` + count when that count is reported, else "".
std::string BumpForEvent(std::string_view key, std::string_view prefix);

}  // namespace pf::milestone_counter
