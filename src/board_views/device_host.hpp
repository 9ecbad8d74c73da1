#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {

class GamePlay;

// The board as the device overlays use it, and the notices they owe the views when they
// change it (the board itself tells views nothing about elements made outside its flow).
struct DeviceHost {
  GamePlay* board = nullptr;
  std::function<void(int element)> elementCreated;
  std::function<void(int element)> elementRefreshed;
  std::function<void(GridPos)> cellChanged;
  std::function<void(const std::string&)> playSound;
  std::function<void(const std::string&, float x, float y)> spawnEffect;  // board point

  void Sound(const std::string& name) const {
    if (playSound) playSound(name);
  }
  // Free cubes (busy ones too unless excluded), not under covers or in locked cells.
  std::vector<GridPos> CubeCells(bool includeBusy) const;
  std::vector<GridPos> EmptyCells() const;
  // The board's zoom; 1 without a board.
  float BoardZoom() const;
  // A cube there is cleared and counted and a `kind` takes its place; an empty cell gets one;
  // any other element stays, and for balls the ball goal needs one less.
  void HitCellByLauncher(GridPos cell, EItemType kind) const;
  // Gives the cell its bubble; with countGoal every bubble goal needs one more.
  void HitCellByCannon(GridPos cell, bool countGoal) const;
  void PlaceBread(GridPos cell) const;
  bool PlaceGrass(GridPos cell, bool countGoal) const;
  // The board's seeded generator, so a replayed level throws the same way.
  float Uniform(float lo, float hi) const;
  int Pick(int n) const;
  // Raises every goal of the kind by one.
  void RaiseTargetRequired(EItemType kind) const;
};

}  // namespace pf
