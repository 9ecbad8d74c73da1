#pragma once
#include <functional>

#include "player/reward_item.hpp"

namespace pf {

// What the free-time start boosters offer the level screens, reached without including them:
// the feature fills it when it registers.
struct ReturnRewardLinks {
  // Whole seconds of free time left for a start booster; -1 when none runs.
  std::function<int(ItemKind)> remainingSeconds;
};

ReturnRewardLinks& ReturnRewardTime();

// Free time left for the kind; -1 while no free time runs or the feature is not in the game.
int FreeBoosterSeconds(ItemKind kind);
// A start booster the player may take at no cost from his stock right now (at least a whole
// second of free time left).
inline bool IsBoosterFreeNow(ItemKind kind) { return FreeBoosterSeconds(kind) >= 1; }

}  // namespace pf
