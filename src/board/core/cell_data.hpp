#pragma once
#include <algorithm>
#include <cstdint>

#include "board/core/grid_pos.hpp"

namespace pf {

// One board cell. Covers are counters on the cell; the element in it is referenced by index.
struct CellData {
  int gridX = 0;
  int gridY = 0;
  bool exists = false;
  int bubble = 0;
  int cageLevel = 0;
  int grass = 0;
  int chainNet = 0;
  int ropeLevel = 0;     // the "chain" byte of the level file
  int teleportKind = 0;  // 0 none, 1 entrance, 2 exit
  int teleportPair = 0;  // (mark + 1) / 2, 0 none
  int curtainLock = 0;   // above 0 while a closed curtain covers the cell
  int lockCount = 0;     // gravity and refill leave the cell alone while not 0
  int holdCount = 0;     // both only through GamePlay::LockCells and HoldCells
  int elementIndex = -1;
  int viewIndex = -1;
  int regionIndex = -1;
  uint32_t lastHitSource = 0;  // the effect that hit it last: one hit per cell per effect

  GridPos Pos() const { return {gridX, gridY}; }
  // Without branches: the column settle asks it of every cell a fall looks through.
  bool Locked() const { return ((lockCount | holdCount) != 0) | (curtainLock > 0); }
  // A cover that keeps the element from falling and from joining a group.
  // One test, as the group count asks it of every cell: covers never go below 0, so any of
  // them above 0 leaves their bits above 0.
  bool HoldsElement() const { return (cageLevel | ropeLevel | curtainLock) > 0; }
  // A cover a hit takes before the element under it.
  bool HasHitCover() const { return cageLevel > 0 || ropeLevel > 0 || chainNet > 0 || grass > 0; }
};

}  // namespace pf
