#pragma once
#include <string>
#include <string_view>

namespace pf {

// Reward and booster kinds; the values are saved and sent, so they never move.
enum class ItemKind : int {
  none = 0,
  gold = 1,
  live = 2,
  live_Infinite = 3,
  prop_hammer = 4,
  prop_rocket_V = 5,
  prop_rocket_H = 6,
  prop_bomb = 7,
  prop_RandomPosRocket = 8,
  prop_RandomPosBomb = 9,
  prop_RandomPosBall = 10,
  prop_rocket_cross = 11,
  prop_ferrisWheel = 12,
  pet_power = 13,
  free_coupon = 14,
  fashion = 15,
  petHappy_Popcorn = 16,
  petHappy_Milk = 17,
  petHappy_Cake = 18,
  petHappy_Soap = 19,
  anniversary_2022_double = 20,
  autoMax = 21,
};

std::string_view ItemKindName(ItemKind kind);

struct IconSize {
  float width = 140, height = 140;
};

// One reward as the reward pop-ups show it: what, how many, which icon, the text after "x".
struct RewardItem {
  int Id = 0;
  ItemKind Kind = ItemKind::none;
  int Count = 0;
  std::string IconName;
  std::string Text;
  IconSize Size;
};

}  // namespace pf
