/*
 * Keeps the shared RewardGrantLinks, created empty on the first call.
 */
#include "frame/services/reward_grant_links.hpp"

namespace pf {

RewardGrantLinks& GrantLinks() {
  static RewardGrantLinks links;
  return links;
}

}  // namespace pf
