/*
 * Sorts a collected board element into one of the numbered goal flights and prepares the flyer
 * each number uses. GetCollectKind goes from element type and colour to a kind; ItemOf goes back
 * from a kind to an element whose picture can stand for it, and TemplateOf gives the motion
 * values. BuildFlyerTemplates joins the last two and asks CollectItemLook for the sprite path.
 * Kinds are handled here as plain numbers in ranges, so the numbering of CollectKind, the colour
 * order of EColorType and these ranges have to change together.
 */
#include "level_ui/collect_kind.hpp"

#include <utility>

#include "engine/data_dir.hpp"

namespace pf {
namespace {

// Indexed by the numeric value of EColorType, so the names must keep the enum's order. The empty
// first entry keeps yellow at index 1; both lookups happen only after IsCubeColour has accepted
// the colour.
constexpr const char* kColourNames[] = {"", "yellow", "red", "blue", "green", "purple", "orange"};

// Relies on each coloured block of CollectKind running in the same colour order as EColorType. Red
// is one past yellow, so bowling_Yellow (19) with red gives 20, bowling_Red.
CollectKind Coloured(CollectKind first, EColorType colour) {
  // Colourless pieces of a coloured kind fly with the first colour's template.
  const int offset = IsCubeColour(colour) ? int(colour) - int(EColorType::yellow) : 0;
  return CollectKind(int(first) + offset);
}

// The element each kind carries, for its look.
std::pair<EItemType, EColorType> ItemOf(int kind) {
  // The reverse of Coloured: the distance from the block's first kind is added to yellow. Kind 27
  // in the lollipop block is 27 - 25 = 2 past yellow, which is blue.
  auto colourAt = [](int k, CollectKind first) { return EColorType(int(EColorType::yellow) + k - int(first)); };
  if (kind >= 1 && kind <= 6) return {EItemType::cube, colourAt(kind, CollectKind::element_Yellow)};
  // Five kinds share one element, so all the small bears fly with the same picture.
  if (kind >= 8 && kind <= 12) return {EItemType::small_bear_2022, EColorType::none};
  // The colourless kind sits just before its coloured block and needs its own line; colourAt would
  // give it the value below yellow.
  if (kind == 18) return {EItemType::bowling, EColorType::none};
  if (kind >= 19 && kind <= 24) return {EItemType::bowling, colourAt(kind, CollectKind::bowling_Yellow)};
  if (kind >= 25 && kind <= 30) return {EItemType::candy, colourAt(kind, CollectKind::lollipop_Yellow)};
  if (kind >= 31 && kind <= 36) return {EItemType::dieHanTa, colourAt(kind, CollectKind::dieHanTa_Yellow)};
  if (kind >= 37 && kind <= 42) return {EItemType::paint_box, colourAt(kind, CollectKind::paintBox_Yellow)};
  switch (CollectKind(kind)) {
    case CollectKind::bigBear: return {EItemType::big_bear_2022, EColorType::none};
    case CollectKind::hotAirBalloon: return {EItemType::balloon, EColorType::none};
    case CollectKind::windmill: return {EItemType::windmill, EColorType::none};
    case CollectKind::snowman: return {EItemType::snowman, EColorType::none};
    case CollectKind::smallChicken: return {EItemType::smallChicken, EColorType::none};
    // Going back from a kind yields one representative type, not always the one collected:
    // duck_cage also stands for EItemType::bear, and each panda kind for a second panda type.
    case CollectKind::duck_cage: return {EItemType::duck_cage, EColorType::none};
    case CollectKind::pencil: return {EItemType::pencil, EColorType::none};
    case CollectKind::bread: return {EItemType::bread, EColorType::none};
    case CollectKind::magicRabit: return {EItemType::magicPotion, EColorType::none};
    case CollectKind::cake: return {EItemType::cake, EColorType::none};
    case CollectKind::bird: return {EItemType::bird, EColorType::none};
    case CollectKind::gemstone: return {EItemType::paintedEggshell, EColorType::none};
    case CollectKind::jelly: return {EItemType::jelly, EColorType::none};
    case CollectKind::flyBird: return {EItemType::flyBird, EColorType::none};
    case CollectKind::cakeBox: return {EItemType::cakeBox, EColorType::none};
    case CollectKind::movingPig: return {EItemType::movingPig, EColorType::none};
    case CollectKind::mouse: return {EItemType::mouse, EColorType::none};
    case CollectKind::smallPig: return {EItemType::smallPig, EColorType::none};
    case CollectKind::tortoise: return {EItemType::tortoise, EColorType::none};
    case CollectKind::bigDog: return {EItemType::bigDog, EColorType::none};
    case CollectKind::lockObj: return {EItemType::lockObj, EColorType::none};
    case CollectKind::ball: return {EItemType::ball, EColorType::none};
    case CollectKind::gold_element: return {EItemType::gold_element, EColorType::none};
    case CollectKind::small_panda: return {EItemType::small_panda, EColorType::none};
    case CollectKind::big_panda: return {EItemType::big_panda, EColorType::none};
    case CollectKind::gold_box: return {EItemType::gold_box, EColorType::none};
    // Kinds 1 to 62 are all matched above, so this answers numbers outside that range, such as
    // none or autoMax.
    default: return {EItemType::none, EColorType::none};
  }
}

// Leaves scaledByBase at its default of true and the look empty; BuildFlyerTemplates adds the look
// afterwards.
FlyerTemplate Make(FlyerMember member, float endScale, float peak) {
  FlyerTemplate t;
  t.member = member;
  t.endScale = endScale;
  t.peak = peak;
  return t;
}

// The member, end scale and peak factor of each kind.
FlyerTemplate TemplateOf(int kind) {
  using M = FlyerMember;
  if (kind >= 1 && kind <= 6) return Make(M::cube, 0.64f, 0);
  if (kind >= 8 && kind <= 12) return Make(M::spring, 0.74f, 1.5f);
  // The range starts at 18, not 19, so the colourless bowling piece moves like the coloured ones.
  if (kind >= 18 && kind <= 24) return Make(M::common, 1.35f, 1.2f);
  if (kind >= 25 && kind <= 30) return Make(M::lollipop, 0.6f, 0);
  if (kind >= 31 && kind <= 36) return Make(M::dieHanTa, 0.69f, 0);
  if (kind >= 37 && kind <= 42) return Make(M::common, 0.9f, 1);
  switch (CollectKind(kind)) {
    case CollectKind::bigBear: return Make(M::common, 0.37f, 3);
    case CollectKind::hotAirBalloon:
    case CollectKind::tortoise: return Make(M::spring, 0.74f, 1.5f);
    case CollectKind::windmill: return Make(M::common, 0.74f, 2);
    case CollectKind::snowman: return Make(M::pig, 1, 0);
    case CollectKind::duck_cage: return Make(M::common, 0.75f, 1.5f);
    case CollectKind::pencil: return Make(M::rabbit, 0.73f, 0);
    case CollectKind::bread:
    case CollectKind::magicRabit: return Make(M::common, 0.8f, 1.2f);
    case CollectKind::cake: return Make(M::common, 0.9f, 1.2f);
    case CollectKind::bird: return Make(M::spring, 0.75f, 1.5f);
    case CollectKind::gemstone: return Make(M::common, 1.1f, 1.25f);
    case CollectKind::jelly: return Make(M::common, 0.85f, 1.5f);
    case CollectKind::cakeBox:
    case CollectKind::smallPig: return Make(M::common, 0.65f, 1.5f);
    case CollectKind::movingPig: return Make(M::common, 0.74f, 1.5f);
    case CollectKind::bigDog: {
      // The one template that clears scaledByBase: its 0.5 is the final scale whatever the
      // target's size base is. Make has no argument for the flag, so it is set on the finished
      // template.
      FlyerTemplate t = Make(M::spring, 0.5f, 2);
      t.scaledByBase = false;
      return t;
    }
    case CollectKind::ball: return Make(M::volleyball, 0.77f, 0);
    case CollectKind::gold_element: return Make(M::gold, 0.7f, 1.2f);
    case CollectKind::small_panda: return Make(M::panda, 0.74f, 2);
    case CollectKind::big_panda: return Make(M::panda, 0.37f, 3);
    default: return Make(M::common, 0.75f, 1.5f);  // chicken, fly bird, mouse, lock, gold box
  }
}

}  // namespace

// Callers have to expect none as a normal answer. All small bears come out as smallBear_1;
// smallBear_2 to smallBear_5 have templates but are not returned here.
CollectKind CollectKindMap::GetCollectKind(EItemType kind, EColorType colour) {
  switch (kind) {
    case EItemType::cube:
      // A cube without a cube colour gets no flight, as there is no colourless cube kind. Bowling
      // has such a kind, while candy, dieHanTa and paint_box fall back to their yellow kind inside
      // Coloured.
      return IsCubeColour(colour) ? Coloured(CollectKind::element_Yellow, colour) : CollectKind::none;
    case EItemType::big_bear_2022: return CollectKind::bigBear;
    case EItemType::small_bear_2022: return CollectKind::smallBear_1;
    case EItemType::balloon: return CollectKind::hotAirBalloon;
    case EItemType::windmill: return CollectKind::windmill;
    case EItemType::snowman: return CollectKind::snowman;
    case EItemType::smallChicken: return CollectKind::smallChicken;
    case EItemType::bear:
    case EItemType::duck_cage: return CollectKind::duck_cage;
    case EItemType::bowling:
      return IsCubeColour(colour) ? Coloured(CollectKind::bowling_Yellow, colour) : CollectKind::bowling_NoColor;
    case EItemType::candy: return Coloured(CollectKind::lollipop_Yellow, colour);
    case EItemType::dieHanTa: return Coloured(CollectKind::dieHanTa_Yellow, colour);
    case EItemType::paint_box: return Coloured(CollectKind::paintBox_Yellow, colour);
    case EItemType::pencil: return CollectKind::pencil;
    case EItemType::bread: return CollectKind::bread;
    case EItemType::magicPotion: return CollectKind::magicRabit;
    case EItemType::cake: return CollectKind::cake;
    case EItemType::bird: return CollectKind::bird;
    case EItemType::paintedEggshell: return CollectKind::gemstone;
    case EItemType::jelly: return CollectKind::jelly;
    case EItemType::flyBird: return CollectKind::flyBird;
    case EItemType::cakeBox: return CollectKind::cakeBox;
    case EItemType::movingPig: return CollectKind::movingPig;
    case EItemType::mouse: return CollectKind::mouse;
    case EItemType::smallPig: return CollectKind::smallPig;
    case EItemType::tortoise: return CollectKind::tortoise;
    case EItemType::bigDog: return CollectKind::bigDog;
    case EItemType::lockObj: return CollectKind::lockObj;
    case EItemType::ball: return CollectKind::ball;
    case EItemType::gold_element: return CollectKind::gold_element;
    case EItemType::small_panda:
    case EItemType::small_panda_2022_5_17: return CollectKind::small_panda;
    case EItemType::big_panda:
    case EItemType::big_panda_2022_5_17: return CollectKind::big_panda;
    case EItemType::gold_box: return CollectKind::gold_box;
    default: return CollectKind::none;  // covers and the rest count where they stand
  }
}

// Tries the most specific picture first and returns the first one present in the data folder. The
// cube path skips that check: a red cube gives art/board/cubes/red_0.svg whether or not the file
// exists.
std::string CollectItemLook(EItemType kind, EColorType colour) {
  if (kind == EItemType::cube && IsCubeColour(colour))
    return std::string("art/board/cubes/") + kColourNames[size_t(colour)] + "_0.svg";
  const std::string name(ItemTypeName(kind));
  if (IsCubeColour(colour)) {
    // A type can have a colour without having a picture for it; the search then goes on to the
    // plain element picture.
    std::string coloured = "art/board/elements/" + name + "_" + kColourNames[size_t(colour)] + ".svg";
    if (DataFileExists(coloured)) return coloured;
  }
  std::string look = "art/board/elements/" + name + ".svg";
  if (DataFileExists(look)) return look;
  std::string cover = "art/board/covers/" + name + ".svg";
  if (DataFileExists(cover)) return cover;
  // The empty path is what marks a kind as having no flyer template, so it must not be replaced by
  // a placeholder name.
  return {};
}

// Makes up to three file checks per kind, so the result is better kept than rebuilt for each
// flight.
FlyerTemplates BuildFlyerTemplates() {
  FlyerTemplates t{};
  // Starts at 1 so that entry 0 keeps an empty look, and ends at 62, just before autoMax.
  for (int k = 1; k < kFlyerTemplateCount; ++k) {
    // The whole template is assigned before the look is filled in; the other order would wipe the
    // look.
    t[size_t(k)] = TemplateOf(k);
    const auto [item, colour] = ItemOf(k);
    t[size_t(k)].look = CollectItemLook(item, colour);
  }
  return t;
}

}  // namespace pf
