/*
 * Keeps the shared StreakLinks, created empty on the first call.
 */
#include "frame/services/streak_links.hpp"

namespace pf {

StreakLinks& StreakEntry() {
  static StreakLinks links;
  return links;
}

}  // namespace pf
