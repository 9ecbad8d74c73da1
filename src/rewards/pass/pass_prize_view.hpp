#pragma once
#include <string>
#include <vector>

#include "player/reward_item.hpp"
#include "rewards/pass/pass_prize.hpp"

namespace pf {

// One entry of the pass window's list: a row's two prizes and how the row stands.
struct PassPrizeView {
  int index = 0;
  const PassPrize* free = nullptr;
  const PassPrize* paid = nullptr;
  bool isCurrent = false;
  int missingStars = 0;
  bool unlocked = false;
  bool bought = false;
  bool isFreeClaimed = false;
  bool isPaidClaimed = false;

  struct Display {
    std::string icon;
    std::string text;
  };
  // The icon and text a prize shows in its row: the last kind it holds wins; a pending fashion
  // shows itself; nothing gives two empty texts.
  static Display GetDisplay(const PassPrize* prize);
  Display GetFreeDisplay() const { return GetDisplay(free); }
  Display GetPaidDisplay() const { return GetDisplay(paid); }
};

// The reward pop-up's items for a claimed prize: one per count above 0 (coins first, infinite
// lives last), or the pending fashion alone.
std::vector<RewardItem> PassRewardItems(const PassPrize& prize);
// The items of a summed prize: its counts, then one fashion item per gathered fashion that is
// found.
std::vector<RewardItem> PassTotalItems(const PassPrize& total);

}  // namespace pf
