#pragma once
#include <nlohmann/json.hpp>

namespace pf {

// The player's state as the headless driver prints it: inventory, lives, seconds to the next
// life, current level and unlimited-life seconds left.
nlohmann::json PlayerStateJson();

}  // namespace pf
