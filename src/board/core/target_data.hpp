#pragma once
#include "board/item_types.hpp"

namespace pf {

// One goal of a level. collected counts at once; arrived when the goal-panel flight lands.
struct TargetData {
  EItemType kind = EItemType::none;
  EColorType colour = EColorType::none;
  int collected = 0;
  int arrived = 0;
  int required = 0;
  bool Done() const { return collected >= required; }
};

}  // namespace pf
