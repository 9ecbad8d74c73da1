/*
 * Steps against the facing, so an up breaker at (3, 5) has offset 2 at (3, 3); unlisted kinds step
 * left.
 */
#include "board/core/ice_breaker_track.hpp"

namespace pf {

GridPos IceBreakerTrack::Cell(const ElementData& e, int k) {
  switch (e.kind) {
    case EItemType::ice_breaker_up: return {e.gridX, e.gridY - k};
    case EItemType::ice_breaker_down: return {e.gridX, e.gridY + k};
    case EItemType::ice_breaker_left: return {e.gridX + k, e.gridY};
    default: return {e.gridX - k, e.gridY};
  }
}

}  // namespace pf
