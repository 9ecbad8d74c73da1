/*
 * Converts element kinds and colours to the names used in level texts and back. Two constant name
 * tables, indexed by enum value, serve both directions: naming is a bounds-checked lookup, parsing
 * a linear search for an exact, case-sensitive match. Nothing here logs or throws; a value outside
 * its table gives an empty view, and an unknown name gives autoMax.
 */
#include "board/item_types.hpp"

#include <array>

namespace pf {
namespace {

// Position is meaning here: entry 10 is "cube" because EItemType::cube is 10. A name inserted in
// the middle would shift the later ones onto wrong kinds, so a new kind needs its name at the
// index of its enum value.
constexpr std::array<std::string_view, kItemTypeCount> kItemNames = {
    "none",
    "rocket",
    "bomb",
    "colorBall",
    "rocket_bomb",
    "colorBall_rocket",
    "rocket_rocket",
    "bomb_bomb",
    "colorBall_bomb",
    "colorBall_2",
    "cube",
    "balloon",
    "pencil_box",
    "pencil",
    "cage",
    "bubble",
    "metalBox",
    "nanGua",
    "paintedEggshell",
    "smallPig",
    "horse",
    "candy",
    "moneyBag",
    "smallChicken",
    "ufo",
    "movingPig",
    "helicopter",
    "magicPotion",
    "virus",
    "compass",
    "windmill",
    "clock",
    "penguin",
    "bowling",
    "snowman",
    "huoJian",
    "dieHanTa",
    "timeBomb",
    "chains",
    "grass",
    "bear",
    "box",
    "bigDog",
    "breadMachine",
    "bread",
    "oven",
    "cake",
    "bird",
    "bubbleCannon_left",
    "bubbleCannon_right",
    "lockObj",
    "coconut",
    "flyBird",
    "bubbleContainer",
    "jelly",
    "propBox",
    "shelf",
    "birdHouse",
    "cakeBox",
    "mouse",
    "soda",
    "flower",
    "smallTower",
    "tortoise",
    "chainNet",
    "duck_cage",
    "paint_box",
    "balloonLauncher_left",
    "balloonLauncher_right",
    "big_rocket",
    "can_group",
    "rocketBox",
    "curtains",
    "bubbleBox_2_2",
    "colorChange_3_3",
    "ball",
    "ball_basket",
    "gold_element",
    "small_panda",
    "big_panda",
    "cementWall",
    "snail",
    "small_bear_2022",
    "big_bear_2022",
    "small_panda_2022_5_17",
    "big_panda_2022_5_17",
    "ice_breaker_up",
    "ice_breaker_down",
    "ice_breaker_left",
    "ice_breaker_right",
    "grass_generator",
    "gold_box",
    "nuclear_device",
    "autoMax",
};
constexpr std::array<std::string_view, kColorTypeCount> kColorNames = {
    "none", "yellow", "red", "blue", "green", "purple", "orange", "autoMax"};

}  // namespace

std::string_view ItemTypeName(EItemType kind) {
  int v = static_cast<int>(kind);
  return v >= 0 && v < kItemTypeCount ? kItemNames[v] : std::string_view{};
}

std::string_view ColorTypeName(EColorType colour) {
  int v = static_cast<int>(colour);
  // EColorType is stored in a uint8_t, so the value cannot be negative and only the upper bound
  // needs a test.
  return v < kColorTypeCount ? kColorNames[v] : std::string_view{};
}

EItemType ParseItemType(std::string_view text) {
  // Older level texts used these names for kinds that were later renamed or merged.
  if (text == "duck") return EItemType::bear;
  if (text == "mianBao") return EItemType::pencil;
  // This test must run before the table search, which would find "smallChicken" at 23. As a result
  // that kind does not survive a round trip: its name parses to cakeBox.
  if (text == "smallChicken") return EItemType::cakeBox;
  for (int i = 0; i < kItemTypeCount; ++i)
    if (kItemNames[i] == text) return static_cast<EItemType>(i);
  // The text "autoMax" gives this same result, so a caller that must tell it from an unknown name
  // has to compare the name again.
  return EItemType::autoMax;
}

EColorType ParseColorType(std::string_view text) {
  for (int i = 0; i < kColorTypeCount; ++i)
    if (kColorNames[i] == text) return static_cast<EColorType>(i);
  return EColorType::autoMax;
}

}  // namespace pf
