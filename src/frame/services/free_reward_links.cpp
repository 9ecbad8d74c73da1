/*
 * Holds the one shared link table, built empty on first call.
 */
#include "frame/services/free_reward_links.hpp"

namespace pf {

FreeRewardLinks& FreeRewardEntry() {
  static FreeRewardLinks links;
  return links;
}

}  // namespace pf
