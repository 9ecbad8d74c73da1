#pragma once
#include "player/reward_item.hpp"

namespace pf {

// One start booster choice of the screens before a level (the level preview, the no-pet
// screens) and whether it is chosen for the next level.
struct PropSelectInfo {
  ItemKind kind = ItemKind::none;
  bool chosen = false;
};

}  // namespace pf
