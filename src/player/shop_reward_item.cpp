/*
 * Builds a prize's count label: 0.5 hours give "30m", 1 gives "60m".
 */
#include "player/shop_reward_item.hpp"

namespace pf {

std::string ShopRewardCountText(const ShopRewardItem& item) {
  if (item.kind != ItemKind::live_Infinite) return std::to_string(item.count);
  if (item.hours <= 1) return std::to_string(static_cast<int>(item.hours * 60)) + "m";
  std::string hours = std::to_string(item.hours);
  // to_string writes six decimals: 1.500000 becomes 1.5, and 2.000000 becomes "2." before the
  // point goes.
  hours.erase(hours.find_last_not_of('0') + 1);
  if (!hours.empty() && hours.back() == '.') hours.pop_back();
  return hours + "h";
}

}  // namespace pf
