#pragma once
#include <cstdint>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {

// An element's plain fields: a freed slot taken again starts over from these at once, keeping
// its colour lists' buffers.
struct ElementFields {
  // The four the group count asks of every cell first, in its first word (GamePlay::GroupKey).
  EColorType colour = EColorType::none;
  bool alive = false;  // slot in use
  bool busy = false;   // set by the board when a fall starts under animating views, cleared by the view
  EItemType kind = EItemType::none;
  int gridX = 0;
  int gridY = 0;
  int index = -1;
  int size = 1;
  EDir dir = EDir::none;
  ERocketType rocketDir = ERocketType::horizontal;
  int groupSize = 0;
  int pathIndex = -1;
  int pathStep = 0;
  int pathLength = 0;
  int layers = 1;
  EOpenStatus openStatus = EOpenStatus::none;
  int countdown = 0;
  bool toggle = false;
  int partsLeft = 0;
  int power = 0;
  bool collectMark = false;
  int hitCount = 0;
  bool hit = false;
  bool breadReady = false;
  int cooldownFrame = 0;
  int cooldownLength = 0;
  bool blocking = false;  // cubes and obstacles block walkers; boosters, walkers, devices do not
  int score = 0;
  uint32_t lastHitSource = 0;  // big elements take one hit per effect, however many cells they cover
  bool firing = false;         // a booster already set off: never fires twice
  int trackLength = 0;         // ice breakers: the track cells laid when placed
};

// One board element. Big elements (size 2-3) are anchored on their lowest-x, lowest-y cell and
// every cell of the footprint references them.
struct ElementData : ElementFields {
  static constexpr float kCellSize = 0.76f;

  std::vector<EColorType> colours;
  std::vector<EColorType> colourSlots;
  std::vector<EColorType> rocketColours;
  std::vector<EColorType> plateColours;
  std::vector<EColorType> paintColours;

  // Starts over from `from` (Fresh() or a new element's fields made from it), the lists emptied
  // but not freed.
  void Reset(const ElementFields& from) {
    static_cast<ElementFields&>(*this) = from;
    colours.clear();
    colourSlots.clear();
    rocketColours.clear();
    plateColours.clear();
    paintColours.clear();
  }

  // A new element's plain fields. Copied from a set kept for it: a new one built in place
  // compiled to a string store, slow to start, on every slot taken again. Never written, yet not
  // const: the compiler folds a const one back into that store.
  static const ElementFields& Fresh() {
    static constinit ElementFields fresh{};
    return fresh;
  }

  GridPos Pos() const { return {gridX, gridY}; }
  struct Vec3 {
    float x, y, z;
  };
  Vec3 GetLocalPosition() const {
    return {gridX * kCellSize + size * kCellSize * 0.5f, gridY * kCellSize + size * kCellSize * 0.5f, 0.f};
  }
};

}  // namespace pf
