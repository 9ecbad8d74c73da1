#pragma once
#include "player/level_info.hpp"

namespace pf {

// The map level with this index, set up the way the level preview hands it to the board: its
// saved record (stars, difficulty, pets) with the map level's file, guide and kind.
LevelInfo MapLevelInfo(int index);

}  // namespace pf
