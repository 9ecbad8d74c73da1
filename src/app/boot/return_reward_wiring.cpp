#include "app/boot/return_reward_wiring.hpp"

#include "frame/services/return_reward_links.hpp"
#include "player/player_services.hpp"
#include "rewards/return_reward/return_reward_manager.hpp"

namespace pf {

void RegisterReturnReward() {
  PlayerServices& s = Services();
  // Loaded at the end of the strategy model's load, in the start-up order.
  s.onStrategyLoaded = [] { ReturnRewardManager::Instance().Load(); };
  s.startFreeMinutes = [](ItemKind kind, int minutes) { ReturnRewardManager::Instance().SetItemFreeTime(kind, minutes); };
  ReturnRewardTime().remainingSeconds = [](ItemKind kind) { return ReturnRewardManager::Instance().GetRemainingTime(kind); };
}

}  // namespace pf
