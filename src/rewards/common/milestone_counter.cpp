/*
 * The new count is saved before the event name is chosen, so counts that yield no name still add
 * up across runs.
 */
#include "rewards/common/milestone_counter.hpp"

#include "engine/preferences.hpp"
#include "player/saved_values.hpp"

namespace pf::milestone_counter {

bool IsReported(int count) { return count == 1 || count == 3 || count == 5 || count == 10; }

int Bump(std::string_view key) {
  const int next = ReadSavedCount(key) + 1;
  Prefs().SetInt(key, next);
  return next;
}

// With the prefix "open_", the third call gives "open_3" and the fourth gives "".
std::string BumpForEvent(std::string_view key, std::string_view prefix) {
  const int n = Bump(key);
  return IsReported(n) ? std::string(prefix) + std::to_string(n) : std::string();
}

}  // namespace pf::milestone_counter
