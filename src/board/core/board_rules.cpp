/*
 * Builds the built-in drop lists, one with four cube colours and one with the wider range of
 * elements. Both are made afresh on each call and returned by value, so a caller may change its
 * copy.
 */
#include "board/core/board_rules.hpp"

#include <string>

namespace pf::BoardRules {

// The four entries carry the same 100, so no colour is favoured over another.
std::vector<DropEntry> FallbackDrops() {
  std::vector<DropEntry> d;
  for (EColorType c : {EColorType::yellow, EColorType::red, EColorType::blue, EColorType::green})
    d.push_back({EItemType::cube, c, 1, 100, "qox_cube_" + std::string(ColorTypeName(c)), ""});
  return d;
}

std::vector<DropEntry> DefaultDropTable() {
  using K = EItemType;
  using C = EColorType;
  std::vector<DropEntry> d;
  const C colours[] = {C::yellow, C::red, C::blue, C::green, C::purple, C::orange};
  // Only the first four colours get 100; purple and orange are listed with 0, as is every entry
  // after the cubes. The order of the colours array therefore matters.
  for (int i = 0; i < 6; ++i)
    d.push_back({K::cube, colours[i], 1, i < 4 ? 100 : 0, "qox_cube_" + std::string(ColorTypeName(colours[i])), ""});
  d.push_back({K::rocket, C::none, 1, 0, "qox_RocketRandomDir", ""});
  d.push_back({K::bomb, C::none, 1, 0, "qox_bomb", ""});
  for (C c : colours) d.push_back({K::colorBall, c, 1, 0, "qox_color_" + std::string(ColorTypeName(c)), ""});
  d.push_back({K::balloon, C::none, 1, 0, "qox_Balloon", "普通"});
  for (C c : colours) d.push_back({K::balloon, c, 1, 0, "qox_balloon_" + std::string(ColorTypeName(c)), ""});
  d.push_back({K::bear, C::none, 1, 0, "qox_bear01", "小熊"});
  // The loop value serves as both the entry's third field and the sprite suffix. to_string
  // promotes the uint8_t to int, so 1 gives "1" and not a control character.
  for (uint8_t v = 1; v <= 3; ++v)
    d.push_back({K::nanGua, C::none, v, 0, "qox_Watermelon_" + std::to_string(v), ""});
  d.push_back({K::paintedEggshell, C::none, 2, 0, "qox_egg_normal", ""});
  d.push_back({K::smallPig, C::none, 1, 0, "qox_xiaozhu_1", ""});
  d.push_back({K::smallPig, C::none, 2, 0, "qox_xiaozhu_2", ""});
  d.push_back({K::horse, C::none, 1, 0, "qox_horse", ""});
  d.push_back({K::candy, C::none, 2, 0, "qox_tangguo_2", ""});
  d.push_back({K::ufo, C::none, 2, 0, "qox_taideng_1", ""});
  d.push_back({K::magicPotion, C::autoMax, 1, 0, "qox_potion_yellow", ""});
  d.push_back({K::compass, C::none, 1, 0, "qox_compass_default", ""});
  d.push_back({K::penguin, C::none, 1, 0, "qox_penguin_close", ""});
  d.push_back({K::rocketBox, C::none, 2, 0, "rocket-box", ""});
  d.push_back({K::gold_element, C::none, 1, 0, "gold_element", "金币"});
  return d;
}

}  // namespace pf::BoardRules
