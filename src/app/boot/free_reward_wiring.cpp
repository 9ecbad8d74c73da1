/*
 * Sets up the free reward and installs its check as step 31 of the map's entry popups, passing
 * `next` along.
 */
#include "app/boot/free_reward_wiring.hpp"

#include "map/entry_popup_chain.hpp"
#include "rewards/free_reward/free_reward_entry.hpp"

namespace pf {
namespace {
constexpr int kFreeRewardStep = 31;
}  // namespace

void RegisterFreeRewardFeature() {
  RegisterFreeReward();
  EntryPopupChain::SetCheck(kFreeRewardStep, [](EntryPopupChain::Next next) { return CheckFreeReward(std::move(next)); });
}

}  // namespace pf
