#pragma once
#include <string_view>

namespace pf {

// Where coins came from, as the "coin_gain" event names it.
enum class CoinGainSource : int {
  none = 0,
  pay = 1,
  activity = 2,
  ad = 3,
  other = 4,
  minigame = 5,
  wheel = 6,
  bonusLevel = 7,
  dailybonus = 8,
  ad_bounslevel = 9,
  ad_minigame = 10,
  ad_gamegift = 11,
};
// The features call the same list by this name.
using RewardSource = CoinGainSource;

// What coins were spent on, as the "coin_cost" event names it.
enum class CoinCostType : int {
  none = 0,
  relive = 1,
  props = 2,
  life = 3,
  activity = 4,
  other = 5,
  props_pet_props = 6,
  props_pet_clothes = 7,
};

std::string_view CoinGainSourceName(CoinGainSource source);
std::string_view CoinCostTypeName(CoinCostType type);

}  // namespace pf
