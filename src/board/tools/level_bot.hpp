#pragma once
#include <optional>

#include "board/core/board_random.hpp"
#include "board/core/game_play.hpp"

namespace pf {

// Plays a board headless. Greedy: any booster first (the largest touching set, then colour
// ball over bomb over rocket), else the group clearing the most cubes the goals still need,
// then the largest group. Random: any tap that counts, evenly.
class LevelBot {
 public:
  enum class Kind { greedy, random };
  static std::optional<GridPos> ChooseTap(const GamePlay& board, Kind kind, BoardRandom& rng);
};

}  // namespace pf
