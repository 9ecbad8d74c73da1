#pragma once
#include <utility>
#include <vector>

#include "board/core/element_data.hpp"
#include "board/core/grid_pos.hpp"

namespace pf {

class GamePlay;

// The element and cell views of a board. Every call is a notice after the model changed; the
// defaults do nothing, so a board without views settles at once. A view that animates keeps
// the moved elements busy and clears ElementData::busy when its motion ends.
class BoardView {
 public:
  virtual ~BoardView() = default;
  virtual bool AnimatesMoves() const { return false; }
  virtual void OnBoardBuilt(GamePlay&) {}
  virtual void OnBoardCleared() {}
  virtual void OnElementCreated(const ElementData&) {}
  virtual void OnElementRemoved(const ElementData&) {}
  virtual void OnElementRefreshed(const ElementData&) {}
  // path runs from where the element starts (above the column top for a refill) to its cell.
  virtual void OnElementFell(const ElementData&, const std::vector<GridPos>& /*path*/) {}
  virtual void OnGroupWobble(const std::vector<GridPos>&) {}
  virtual void OnCoverFeedback(GridPos, EItemType /*cover*/) {}
  virtual void OnDeviceTap(const ElementData&) {}
  virtual void OnShuffled(const std::vector<std::pair<int, GridPos>>& /*element, new cell*/) {}
  virtual void OnCurtainOpened(int /*region*/) {}
  virtual void ShowHighlight(const std::vector<int>& /*elements*/) {}
  virtual void ClearHighlights() {}
};

}  // namespace pf
