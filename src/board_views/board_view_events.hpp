#pragma once
#include "board/damage/board_events.hpp"

namespace pf {

class BoardElementViews;

// What the board's damage rules report, turned into what the player sees: device flights to
// the cells the rules chose (their landing reveals what the rules already placed), device hit
// reactions, refreshed covers and opening curtains.
class BoardViewEvents : public damage::BoardEvents {
 public:
  explicit BoardViewEvents(BoardElementViews& views) : views_(views) {}
  void OnElementHit(const ElementData& element) override;
  void OnCoverHit(GridPos cell, EItemType cover, int levelLeft) override;
  void OnDevice(HitAction action, const ElementData& device, const std::vector<GridPos>& cells) override;
  void OnRegionOpened(int region) override;
  void OnColourBallTargets(const std::vector<GridPos>& cubes) override;
  void OnBoosterFired(EItemType kind, GridPos at, const std::vector<GridPos>& cells) override;
  void OnElementDestroyed(const ElementData& element) override;
  void OnBonusMissile(GridPos cell) override;

 private:
  BoardElementViews& views_;
};

}  // namespace pf
