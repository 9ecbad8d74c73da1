#pragma once
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {

// What the level checker found in one file.
struct LevelReport {
  struct Target {
    EItemType kind = EItemType::none;
    EColorType colour = EColorType::none;
    int required = 0;
    int provided = 0;
    int region = -1;  // curtain index, -1 for a level goal
  };
  std::string file;
  bool isGuide = false;
  BoardBounds bounds;
  int cells = 0;  // existing cells
  std::vector<Target> targets;
  int moves = 0;
  int startCubes = 0;  // cube cells at the start, refill included (the few-cubes rule)
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
};

}  // namespace pf
