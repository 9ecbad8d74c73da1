#pragma once
#include <string>

#include "player/reward_item.hpp"

namespace pf {

// One prize of the win prize and of the treasure chests: what, how many, the hours of an
// unlimited-lives prize, its icon and its name key.
struct ShopRewardItem {
  ShopRewardItem(ItemKind kind, int count, std::string spriteName, std::string name, float hours = 0)
      : kind(kind), count(count), hours(hours), spriteName(std::move(spriteName)), name(std::move(name)) {}
  ItemKind kind;
  int count;
  float hours;
  std::string spriteName;
  std::string name;
};

// The count as a prize card shows it: minutes ("30m") for up to an hour of unlimited lives,
// else hours ("1.5h"); other kinds their count.
std::string ShopRewardCountText(const ShopRewardItem& item);

// A prize already granted, as the present window shows it: its icon, name key and count text.
struct PresentItem {
  ItemKind kind = ItemKind::none;
  int count = 0;
  std::string spriteName;
  std::string name;
  std::string countText;
};

}  // namespace pf
