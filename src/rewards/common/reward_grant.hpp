#pragma once
#include <vector>

#include "player/coin_flow.hpp"
#include "player/reward_item.hpp"

namespace pf {

// One reward count as a feature hands it to the grant: what and how many. A fashion carries its
// id as the count.
struct GrantLine {
  ItemKind kind = ItemKind::none;
  int count = 0;
};

// The one way reward features pay out. Inventory counts go through their setters in the order
// given (coins also report "coin_gain" with `source`), lives and the in-level boosters are added
// directly, the inventory is saved once; then pet food, infinite-life minutes (as hours) and
// fashions go to their owners. Pet food and fashions go through the pets' grant links, or, while
// the pets have not filled them, into the pets' save keys.
void GrantRewards(const std::vector<GrantLine>& lines, CoinGainSource source);

}  // namespace pf
