#pragma once
#include "player/reward_item.hpp"

namespace pf {

// One care item: its price in coins, the happiness one use adds, whether it washes, and how
// many one purchase gives.
struct PetCareItem {
  ItemKind mItemKind = ItemKind::petHappy_Popcorn;
  int mPrice = 0;
  int mHappyAdd = 0;
  bool mIsCleaning = false;
  int mBuyCount = 1;
};

}  // namespace pf
