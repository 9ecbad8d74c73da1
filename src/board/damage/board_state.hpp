#pragma once
#include <cstdint>
#include <vector>

#include "board/item_types.hpp"

namespace pf::damage {

// Column then row, everywhere in this subsystem: x = column (0 left), y = row (0 bottom).
struct GridPos {
  int x = 0;
  int y = 0;
  bool operator==(const GridPos&) const = default;
};

struct Cell {
  bool exists = false;
  int bubble = 0;
  int cageLevel = 0;    // 0-2
  int grass = 0;
  int chainNet = 0;
  int ropeLevel = 0;    // 0-2, the file's chain byte
  int teleportCode = 0;  // 1-30: odd entrance, even exit of pair (code + 1) / 2
  int curtainLock = 0;
  int lockCount = 0;
  int element = -1;     // index of the element covering the cell (all footprint cells of big ones)
  uint32_t lastHitSource = 0;  // the effect that hit it last: one hit per cell per effect

  int TeleportPair() const { return teleportCode > 0 ? (teleportCode + 1) / 2 : 0; }
  bool HasHitCover() const { return cageLevel > 0 || ropeLevel > 0 || chainNet > 0 || grass > 0; }
};

struct Element {
  int index = -1;
  bool alive = false;
  EItemType kind = EItemType::none;
  EColorType colour = EColorType::none;
  int gridX = 0;   // anchor: lowest column and row of the footprint
  int gridY = 0;
  int size = 1;
  EDir dir = EDir::none;
  ERocketType rocketDir = ERocketType::horizontal;
  bool busy = false;
  int layers = 1;
  EOpenStatus openStatus = EOpenStatus::none;
  int countdown = 0;
  bool toggle = false;
  std::vector<EColorType> colours;  // colour-keyed parts still to count
  int partsLeft = 0;                // index-keyed parts still to count
  int power = 0;
  int hitCount = 0;
  bool hitThisMove = false;
  bool breadReady = false;
  int cooldownFrame = -1;  // frame of the last device reaction plus its cooldown
  uint32_t lastHitSource = 0;  // big elements take one hit per effect, however many cells it covers
  bool firing = false;         // a booster already set off: never fires twice

  bool Covers(int x, int y) const {
    return x >= gridX && x < gridX + size && y >= gridY && y < gridY + size;
  }
};

struct Target {
  EItemType kind = EItemType::none;
  EColorType colour = EColorType::none;
  int collected = 0;
  int arrived = 0;
  int required = 0;
};

// A curtain region: its cells stay locked until its own goals are met.
struct Region {
  int gridX = 0;
  int gridY = 0;
  int width = 0;
  int height = 0;
  std::vector<Target> targets;
  bool open = false;
  bool Contains(GridPos p) const {
    return p.x >= gridX && p.x < gridX + width && p.y >= gridY && p.y < gridY + height;
  }
};

}  // namespace pf::damage
