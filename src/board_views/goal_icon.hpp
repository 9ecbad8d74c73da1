#pragma once
#include <string>

#include "board/core/target_data.hpp"

namespace pf {

// The picture a level goal is shown with, wherever goals are listed: the icon table's goal
// icon, else the element's own look, else its cover look.
std::string GoalIcon(const TargetData& target);

}  // namespace pf
