#pragma once
#include <vector>

#include "board/core/board_random.hpp"
#include "board/core/cell_data.hpp"
#include "board/core/element_data.hpp"
#include "board/core/grid_pos.hpp"
#include "board/core/level_goals.hpp"

namespace pf::damage {

// The board as the damage rules see it: its cells and elements, taking elements off and
// putting new ones on, the score, the goals, and the few turn marks a hit leaves behind. The
// level's board (GamePlay) is one; the rules reach nothing else of it.
class DamageBoard {
 public:
  // Cells and elements.
  virtual CellData* GetCell(GridPos p) = 0;
  virtual const CellData* GetCell(GridPos p) const = 0;
  // The element at an index, or none for -1, a freed slot or an index past the end.
  virtual ElementData* ElementAt(int index) = 0;
  virtual const ElementData* ElementAt(int index) const = 0;
  virtual ElementData* ElementOnCell(GridPos p) = 0;
  virtual const ElementData* ElementOnCell(GridPos p) const = 0;
  virtual std::vector<ElementData>& Elements() = 0;
  virtual const std::vector<ElementData>& Elements() const = 0;
  // Elements of a kind on the board, so a rule skips its scan for a kind that is absent.
  virtual int AliveOfKind(EItemType kind) const = 0;
  virtual const BoardBounds& mBorder() const = 0;
  virtual BoardRandom& Random() = 0;

  // Removal and creation. The rules remove with count false: they count it themselves.
  virtual void RemoveElement(int index, bool count) = 0;
  virtual int CreatePropElement(EItemType kind, EColorType colour, GridPos cell, bool flag = false) = 0;
  // An element with its kind's defaults (size 0 and layers -1 keep them); -1 when it does not fit.
  virtual int PlaceElement(EItemType kind, EColorType colour, GridPos anchor, int size = 0, int layers = -1) = 0;
  virtual void RefreshElementView(int index) = 0;
  // Animating views fly goal pieces and finish some removals themselves.
  virtual bool ViewsAnimate() const = 0;

  // Score, goals and curtains.
  virtual void AddScore(int points) = 0;
  virtual LevelGoals& Goals() = 0;
  virtual void OpenRegion(int region) = 0;

  // What a hit leaves for the turn: the board to settle, cells held for a view, a running effect.
  virtual void MarkUnsettled() = 0;
  virtual void HoldCells(const std::vector<GridPos>& cells, bool release) = 0;
  virtual void BeginEffect() = 0;
  virtual void EndEffect() = 0;

  // Where the devices aim.
  virtual std::vector<GridPos> GetEmptyCells() const = 0;
  virtual std::vector<GridPos> BubbleTargetCells() const = 0;
  virtual bool NeedMoreBalloons(int inFlight = 0) const = 0;
  virtual bool NeedMoreBubbles(int inFlight = 0) const = 0;

 protected:
  ~DamageBoard() = default;
};

}  // namespace pf::damage
