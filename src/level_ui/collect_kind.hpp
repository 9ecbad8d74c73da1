#pragma once
#include <array>
#include <string>

#include "board/item_types.hpp"

namespace pf {

// The kind of a goal flight: one value per flyer template. The numbering is fixed (the
// templates are listed by it).
enum class CollectKind : int {
  none = 0,
  element_Yellow, element_Red, element_Blue, element_Green, element_Purple, element_Orange,  // 1-6
  bigBear,                                                                                   // 7
  smallBear_1, smallBear_2, smallBear_3, smallBear_4, smallBear_5,                           // 8-12
  hotAirBalloon, windmill, snowman, smallChicken, duck_cage,                                 // 13-17
  bowling_NoColor, bowling_Yellow, bowling_Red, bowling_Blue, bowling_Green, bowling_Purple,
  bowling_Orange,                                                                            // 18-24
  lollipop_Yellow, lollipop_Red, lollipop_Blue, lollipop_Green, lollipop_Purple, lollipop_Orange,  // 25-30
  dieHanTa_Yellow, dieHanTa_Red, dieHanTa_Blue, dieHanTa_Green, dieHanTa_Purple, dieHanTa_Orange,  // 31-36
  paintBox_Yellow, paintBox_Red, paintBox_Blue, paintBox_Green, paintBox_Purple, paintBox_Orange,  // 37-42
  pencil, bread, magicRabit, cake, bird, gemstone, jelly, flyBird, cakeBox, movingPig, mouse,
  smallPig, tortoise, bigDog, lockObj, ball, gold_element, small_panda, big_panda, gold_box,  // 43-62
  autoMax,                                                                                    // 63
};
inline constexpr int kCollectKindCount = 64;
inline constexpr int kFlyerTemplateCount = 63;  // kinds 0 (empty) to 62

// How a flyer leaves the board and reaches its goal.
enum class FlyerMember : unsigned char {
  common,      // curve with ease-out, scale up to a peak and back down
  cube,        // as common, scaling straight to its end size
  gold,        // as common with a shallower fan and a shadow
  spring,      // drops a little, then curves in high over the goal
  rabbit,      // waits its turn, hops, then curves
  volleyball,  // hops at once, then curves
  lollipop,    // drops and holds, then moves straight in
  dieHanTa,    // hops aside along an arc, then moves straight in
  panda,       // jumps off on the spot: credited at launch
  pig,         // stays where it was: credited after 2 s
};

// One flyer template: its member, the end scale (before the target's size base), the peak
// factor of the two-stage scalers (0 none) and the look it flies with.
struct FlyerTemplate {
  FlyerMember member = FlyerMember::common;
  float endScale = 0.75f;
  float peak = 1.5f;
  bool scaledByBase = true;  // false: the end scale is absolute
  std::string look;          // sprite; empty = no template for this kind
};

struct CollectKindMap {
  // The flight kind of a counted element; none when it is counted without a flight.
  static CollectKind GetCollectKind(EItemType kind, EColorType colour);
  // Offsets of the gold piece's shadow during its flight, y up.
  static constexpr float kGoldShadowMidX = -11.6f, kGoldShadowMidY = -59.7f;
  static constexpr float kGoldShadowEndX = -2.f, kGoldShadowEndY = -25.7f;
};

using FlyerTemplates = std::array<FlyerTemplate, kFlyerTemplateCount>;

// The templates of kinds 1 to 62, each with the look of the item it carries (the board's own
// element pictures, read from the data folder); entry 0 is empty.
FlyerTemplates BuildFlyerTemplates();
// The board's picture of a collected item: the cube of its colour, the coloured look of a
// coloured kind, the kind's element look, else its cover look.
std::string CollectItemLook(EItemType kind, EColorType colour);

}  // namespace pf
