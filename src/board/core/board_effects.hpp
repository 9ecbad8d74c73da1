#pragma once
#include <vector>

#include "board/core/game_status.hpp"
#include "board/core/grid_pos.hpp"

namespace pf {

class GamePlay;

// What happens when boosters fire and clears hit their surroundings. The board decides which
// tap does what and when the board is settled; an effects implementation decides what a booster
// or a hit destroys, through GamePlay::DamageCell and friends, pairing BeginEffect/EndEffect
// for anything that runs over several frames.
class BoardEffects {
 public:
  virtual ~BoardEffects() = default;
  // boosters: the tapped booster first, then the boosters touching it (a combination).
  virtual void FireBoosters(GamePlay& board, const std::vector<int>& boosters) = 0;
  // A cube group was cleared from these cells.
  virtual void DamageNeighbours(GamePlay&, const std::vector<GridPos>& /*cleared*/) {}
  // An in-level booster aimed at a cell; true when it was applied.
  virtual bool ApplyAimedBooster(GamePlay&, AimedBooster, GridPos) { return false; }
  // Once per move after the board settled (turning, counting down, spreading obstacles).
  virtual void PerTurnStep(GamePlay&) {}
};

}  // namespace pf
