#pragma once
#include <string>

#include "board/core/target_data.hpp"

namespace pf {

// A goal's picture wherever goals are listed: the icon table's for cube goals, else the
// board's own look of that kind (covers such as bubbles and grass have theirs among the covers).
std::string GoalIconSprite(const TargetData& target);

}  // namespace pf
