#pragma once
#include <array>
#include <cstddef>
#include <functional>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"
#include "board_views/element_view.hpp"

namespace pf {

// The seams of an obstacle that merges with the same kind beside it: a strip over the left
// edge, a strip over the bottom edge and four corner patches. Only left and down are drawn
// because views are drawn from the bottom-left up, so these neighbours are already on screen
// and the strips can cover their outlines.
class ElementJoins {
 public:
  using Marked = std::function<bool(GridPos)>;
  struct Shown {
    bool left = false;
    bool down = false;
    bool masksSet = false;  // masks keep their template state (hidden) without a down join
    std::array<bool, 4> masks{};
  };

  // Which joins a cell at p shows, given where the level placed its kind.
  static Shown Compute(GridPos p, const Marked& marked);
  // Adds the strips and patches of `kind`'s art, hidden, to the view's looks.
  static ElementJoins Add(ElementView& view, EItemType kind);
  // Shows the joins against the board's marks of the view's own kind; run once at start.
  void RefreshJoins(ElementView& view) const;

  size_t mLeftObj = 0;
  size_t mDownObj = 0;
  std::array<size_t, 4> mMaskList{};  // towards left, right, down-left, down-right
};

}  // namespace pf
