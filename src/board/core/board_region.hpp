#pragma once
#include <vector>

#include "board/core/target_data.hpp"

namespace pf {

// A curtain: its cells stay closed until its own goals are met.
struct BoardRegion {
  int gridX = 0;
  int gridY = 0;
  int width = 1;
  int height = 1;
  std::vector<TargetData> targets;
  bool open = false;
};

}  // namespace pf
