#pragma once
#include "board/core/element_data.hpp"
#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {

// The ice breaker's straight track of ice: it runs from the machine's cell away from the
// machine's facing, one cell per remaining layer. Track cells belong to the device like a
// big element's footprint; each hit frees the farthest one.
class IceBreakerTrack {
 public:
  static bool Is(EItemType kind) { return kind >= EItemType::ice_breaker_up && kind <= EItemType::ice_breaker_right; }
  // The cell at offset k from the machine (0 is the machine's own cell).
  static GridPos Cell(const ElementData& e, int k);
};

}  // namespace pf
