#pragma once
#include <string>

#include "board/item_types.hpp"

namespace pf {

// Which hits take a layer off an element.
enum class HitBy : uint8_t { none, neighbour, booster, both };

// The special reaction of a kind when a hit reaches it.
enum class HitAction : uint8_t {
  none, fire, givePencil, giveCake, breadMachine, bubbleCannon, balloonLauncher, iceBreaker,
  bigRocket, rocketBox, ballBasket, bubbleContainer, bubbleBox, grassGenerator, propBox, nuclear
};

// What a kind does in the per-turn step after a settled move.
enum class TurnAction : uint8_t { none, compass, countdown, toggle, spread, hop };

enum class PartKey : uint8_t { none, colour, index };

enum class KindClass : uint8_t {
  none, booster, combo, cube, obstacle, collectible, device, product, overlay
};

// One row of the element rule table (data/board/element_rules.json).
struct ElementRule {
  EItemType kind = EItemType::none;
  KindClass cls = KindClass::none;
  int layers = 1;        // palette default
  int size = 1;
  HitBy hitBy = HitBy::none;
  bool colourKey = false;  // neighbour hits only from groups of its colour
  bool falls = false;
  bool blocks = false;     // holds its column: nothing falls through it
  bool collectAtBottom = false;
  bool allowedInLevel = true;
  EItemType target = EItemType::none;     // counted for goals of this kind (none = never)
  EItemType targetBig = EItemType::none;  // counted kind when size > 1 (bear -> bigDog)
  int parts = 0;
  PartKey partKey = PartKey::none;
  HitAction onHit = HitAction::none;
  TurnAction turn = TurnAction::none;
  int score = 0;
  std::string why;

  bool HitByNeighbour() const { return hitBy == HitBy::neighbour || hitBy == HitBy::both; }
  bool HitByBooster() const { return hitBy == HitBy::booster || hitBy == HitBy::both; }
  EItemType CountedKind(int elementSize) const {
    return elementSize > 1 && targetBig != EItemType::none ? targetBig : target;
  }
};

}  // namespace pf
