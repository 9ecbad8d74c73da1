#pragma once
#include "board/core/board_effects.hpp"

namespace pf {

// The board's effects by the damage rules: boosters and combinations, the hit a cleared group
// deals its neighbours, the aimed in-level boosters and the obstacles' per-turn step, all run
// by GamePlay::Damage(). Every hit resolves at once; views replay them from the events.
class DamageBoardEffects : public BoardEffects {
 public:
  void FireBoosters(GamePlay& board, const std::vector<int>& boosters) override;
  void DamageNeighbours(GamePlay& board, const std::vector<GridPos>& cleared) override;
  bool ApplyAimedBooster(GamePlay& board, AimedBooster booster, GridPos cell) override;
  void PerTurnStep(GamePlay& board) override;
};

}  // namespace pf
