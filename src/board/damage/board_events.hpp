#pragma once
#include <string_view>
#include <vector>

#include "board/core/element_data.hpp"
#include "board/core/grid_pos.hpp"
#include "board/rules/element_rule.hpp"

namespace pf::damage {

// What the damage code tells the rest of the game: views, flights, devices, the pets and the
// seasonal collectors. Every hook has a do-nothing default so a headless run needs none.
class BoardEvents {
 public:
  virtual ~BoardEvents() = default;
  virtual void OnElementDestroyed(const ElementData& element) {}
  virtual void OnCoverHit(GridPos cell, EItemType cover, int levelLeft) {}
  virtual void OnElementHit(const ElementData& element) {}
  virtual void OnDevice(HitAction action, const ElementData& device, const std::vector<GridPos>& cells) {}
  virtual void OnBoosterFired(EItemType kind, GridPos at, const std::vector<GridPos>& cells) {}
  // The cubes a colour-ball effect is about to clear (or turn into boosters), just before it
  // hits them.
  virtual void OnColourBallTargets(const std::vector<GridPos>& cubes) {}
  // Combination report class and booster-creation reports ("createRocket", "doubleBall", ...).
  virtual void OnReport(std::string_view name, GridPos at) {}
  virtual void OnRegionOpened(int region) {}
  virtual void OnTrail(int targetIndex, GridPos at) {}
  // Every counted element, for the pets' power and the seasonal collectors.
  virtual void OnCounted(EItemType kind, EColorType colour, GridPos at) {}
  // A cleared cube gave a unit of power to a big rocket (already taken by the rocket);
  // groupRank is the cube's place in the tapped group, -1 for other clears.
  virtual void OnBigRocketFed(const ElementData& rocket, GridPos from, int groupRank) {}
  // The tortoise's strike credit.
  virtual bool TortoiseHasCharges() { return false; }
  virtual void TortoiseUseCharge(GridPos at) {}
  virtual void OnTimeBombExploded(GridPos at) {}
  // An end-of-level missile is sent to the cell (its cube becomes a rocket).
  virtual void OnBonusMissile(GridPos cell) {}
};

}  // namespace pf::damage
