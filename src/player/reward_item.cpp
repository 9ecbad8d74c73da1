/*
 * Turns an item kind into its text name through a table indexed by the enum's number, so both must
 * keep the same order.
 */
#include "player/reward_item.hpp"

#include <array>

namespace pf {

std::string_view ItemKindName(ItemKind kind) {
  static constexpr std::array<std::string_view, 22> kNames = {
      "none", "gold", "live", "live_Infinite", "prop_hammer", "prop_rocket_V", "prop_rocket_H", "prop_bomb",
      "prop_RandomPosRocket", "prop_RandomPosBomb", "prop_RandomPosBall", "prop_rocket_cross", "prop_ferrisWheel",
      "pet_power", "free_coupon", "fashion", "petHappy_Popcorn", "petHappy_Milk", "petHappy_Cake", "petHappy_Soap",
      "anniversary_2022_double", "autoMax"};
  auto i = static_cast<int>(kind);
  // A value outside 0..21, which a cast from int can produce, reads as "none".
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "none";
}

}  // namespace pf
