#pragma once
#include "board/damage/board_damage.hpp"

namespace pf {
class GamePlay;
}

namespace pf::damage {

// The obstacles' own step after each settled move.
class TurnObstacles {
 public:
  explicit TurnObstacles(GamePlay& board);
  // Compasses turn, time bombs count down (at 0 the level is lost without a continue),
  // penguins, clocks and shells toggle, viruses spread when none was hit, hoppers hop.
  void Step();

 private:
  void Spread();
  GamePlay& mBoard;
  BoardDamage& mDamage;
};

}  // namespace pf::damage
