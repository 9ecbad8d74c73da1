/*
 * Turns coin sources and spending types into event names by using the enum value as a table index.
 */
#include "player/coin_flow.hpp"

#include <array>

namespace pf {

std::string_view CoinGainSourceName(CoinGainSource source) {
  // The order must follow the enum: value 6 reads "wheel". A new source needs its name at its own
  // index, and a value outside the table reads "other".
  static constexpr std::array<std::string_view, 12> kNames = {
      "none", "pay", "activity", "ad", "other", "minigame", "wheel", "bonusLevel", "dailybonus", "ad_bounslevel",
      "ad_minigame", "ad_gamegift"};
  auto i = static_cast<int>(source);
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "other";
}

std::string_view CoinCostTypeName(CoinCostType type) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "none", "relive", "props", "life", "activity", "other", "props_pet_props", "props_pet_clothes"};
  auto i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "other";
}

}  // namespace pf
