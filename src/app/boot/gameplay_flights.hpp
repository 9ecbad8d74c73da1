#pragma once
#include "board_views/board_view_events.hpp"
#include "board_views/device_overlay_screens.hpp"

namespace pf {

class GameplayScene;

// The board's screens with the goal and rocket-power overlays' waits added: each counts only
// while its window is open, and a level load drops what the earlier level left flying.
class GameplayFlightScreens final : public DeviceOverlayScreens {
 public:
  using DeviceOverlayScreens::DeviceOverlayScreens;
  bool ItemCollectPending() const override;
  bool BigRocketPowerPending() const override;
  void ResetPendingOverlays() override;
  // With the goal flights flying, the HUD's goal entries count what has landed.
  void OpenLevelHud(GamePlay& board, bool timeLimited) override;
};

// The board's damage reports as the views take them, plus the power units that fly to the
// big rocket.
class GameplayBoardEvents final : public BoardViewEvents {
 public:
  using BoardViewEvents::BoardViewEvents;
  void OnBigRocketFed(const ElementData& rocket, GridPos from, int groupRank) override;
  // A goal piece of a timed level trails to its clock window's marker.
  void OnTrail(int targetIndex, GridPos at) override;
  // A booster going off earns the pet a unit of power, flown from where it went off.
  void OnBoosterFired(EItemType kind, GridPos at, const std::vector<GridPos>& cells) override;
  // Boosters made and combinations fired count for the day task.
  void OnReport(std::string_view name, GridPos at) override;
  // A cleared cube that carried a bell counts for the collect activity.
  void OnElementDestroyed(const ElementData& element) override;
  // The tortoise's strike gives power back for what it finishes off of an open goal.
  bool TortoiseHasCharges() override;
  void TortoiseUseCharge(GridPos at) override;
};

// Opens the two flight overlays for the scene's board (the level's order: before the devices).
void OpenFlightWindows(GameplayScene& scene);
// The scene's board is going: the overlays keep no pointer to it.
void ForgetFlightWindows();

}  // namespace pf
