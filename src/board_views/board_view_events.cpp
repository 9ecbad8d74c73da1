/*
 * Passes the board's damage reports straight to the element views. It keeps no state or queue of
 * its own, so the calls reach the views in the order the rules make them.
 */
#include "board_views/board_view_events.hpp"

#include "board_views/board_element_views.hpp"

namespace pf {

void BoardViewEvents::OnElementHit(const ElementData& e) {
  views_.PlayDeviceHit(e);
  views_.PlayLayerHit(e);
}

// Only the cell goes on; the cover's kind and the level left are dropped here.
void BoardViewEvents::OnCoverHit(GridPos cell, EItemType, int) { views_.CoverHit(cell); }

void BoardViewEvents::OnDevice(HitAction action, const ElementData& device, const std::vector<GridPos>& cells) {
  views_.ShowDeviceFlights(action, device, cells);
}

void BoardViewEvents::OnRegionOpened(int region) { views_.OnCurtainOpened(region); }

void BoardViewEvents::OnColourBallTargets(const std::vector<GridPos>& cubes) { views_.PlayColourBallWobble(cubes); }

void BoardViewEvents::OnBoosterFired(EItemType kind, GridPos at, const std::vector<GridPos>& cells) {
  views_.PlayBooster(kind, at, cells);
}

void BoardViewEvents::OnElementDestroyed(const ElementData& e) { views_.PlayDestroyed(e); }

void BoardViewEvents::OnBonusMissile(GridPos cell) { views_.PlayBonusMissile(cell); }

}  // namespace pf
