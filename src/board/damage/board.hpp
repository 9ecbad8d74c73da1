#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "board/damage/board_state.hpp"

namespace pf {
class ElementRuleTable;
}

namespace pf::damage {

// The board as the damage code sees it: cells, elements, goals and the counters the turn flow
// reads. Every access is bounds-checked; a position off the grid has no cell.
class Board {
 public:
  static constexpr int kMaxTargets = 4;  // the goal panel has four flight slots

  Board(int width, int height, const ElementRuleTable& rules, uint32_t seed = 1);

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  const ElementRuleTable& Rules() const { return *mRules; }

  Cell* CellAt(GridPos p);
  const Cell* CellAt(GridPos p) const;
  // The live element covering the cell, or null.
  Element* ElementAt(GridPos p);
  Element* ElementByIndex(int index);
  const std::vector<Element>& Elements() const { return mElements; }
  std::vector<Element>& Elements() { return mElements; }

  void AddCell(GridPos p);
  // Places an element with the rule table's defaults (layers < 0 keeps the default); -1 when the
  // footprint is off the board, missing a cell, or taken.
  int AddElement(EItemType kind, EColorType colour, GridPos anchor, int size = 0, int layers = -1);
  void RemoveElement(int index);
  // Moves a live element to an empty cell (walkers, hoppers, tests).
  bool MoveElement(int index, GridPos to);
  // Swaps two single-cell elements (hoppers).
  bool SwapElements(GridPos a, GridPos b);

  // false (and nothing added) past the four slots.
  bool AddTarget(EItemType kind, EColorType colour, int required);
  std::vector<Target>& Targets() { return mTargets; }
  const std::vector<Target>& Targets() const { return mTargets; }
  // Adds a region, locking its cells; false past four goals or when it is off the board.
  bool AddRegion(Region region);
  std::vector<Region>& Regions() { return mRegions; }

  int score = 0;
  int effectCount = 0;
  int inputLock = 0;
  int frame = 0;
  int movesAllowed = 0;
  int movesUsed = 0;
  EDir fallDirection = EDir::down;
  bool timeLimited = false;
  bool goldLevel = false;
  bool lostByTimeBomb = false;
  std::mt19937 rng;

  void BeginEffect() { ++effectCount; }
  void EndEffect() { effectCount = effectCount > 0 ? effectCount - 1 : 0; }

 private:
  int mWidth;
  int mHeight;
  const ElementRuleTable* mRules;
  std::vector<Cell> mCells;
  std::vector<Element> mElements;
  std::vector<int> mFreeSlots;
  std::vector<Target> mTargets;
  std::vector<Region> mRegions;
};

}  // namespace pf::damage
