#pragma once
#include <vector>

#include "board_views/element_joins.hpp"
#include "board_views/element_view.hpp"

namespace pf {

// A shelf: its boards go one by one, and it joins the shelves to its left and below.
class ShelfElement {
 public:
  static constexpr int kBoards = 3;

  static void Install(ElementView& view);

  ElementJoins joins;
  std::vector<size_t> mObjectList;  // board i shown while i < layers
};

}  // namespace pf
