/*
 * Keeps the shared return-reward hooks and answers -1 seconds while no feature has filled them.
 */
#include "frame/services/return_reward_links.hpp"

namespace pf {

ReturnRewardLinks& ReturnRewardTime() {
  static ReturnRewardLinks links;
  return links;
}

int FreeBoosterSeconds(ItemKind kind) {
  const auto& f = ReturnRewardTime().remainingSeconds;
  return f ? f(kind) : -1;
}

}  // namespace pf
