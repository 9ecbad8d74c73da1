/*
 * Passes the board's booster, neighbour and per-turn requests on to the damage code, choosing the
 * call and checking the aimed cell first. It keeps no state of its own.
 */
#include "board/effects/damage_board_effects.hpp"

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/turn_obstacles.hpp"

namespace pf {

void DamageBoardEffects::FireBoosters(GamePlay& board, const std::vector<int>& boosters) {
  if (boosters.empty()) return;
  damage::BoardDamage& damage = board.Damage();
  // A lone booster must not go through the combination path; for several, the first index leads
  // and the full list, itself included, goes along.
  if (boosters.size() == 1) damage.FireBooster(boosters[0]);
  else damage.FireCombination(boosters[0], boosters);
}

void DamageBoardEffects::DamageNeighbours(GamePlay& board, const std::vector<GridPos>& cleared) {
  damage::BoardDamage& damage = board.Damage();
  // The colour comes from the last group the damage code recorded, so this has to run before
  // another group replaces it.
  damage.DamageNeighbours(cleared, damage.LastGroupColour());
}

// False means the booster was not used and nothing was hit.
bool DamageBoardEffects::ApplyAimedBooster(GamePlay& board, AimedBooster booster, GridPos cell) {
  damage::BoardDamage& damage = board.Damage();
  switch (booster) {
    case AimedBooster::hammer:
      if (!board.GetCell(cell)) return false;
      damage.UseHammer(cell);
      return true;
    case AimedBooster::crossRocket:
      if (!board.GetCell(cell)) return false;
      damage.UseCrossRocket(cell);
      return true;
    case AimedBooster::ferrisWheel: {
      const ElementData* e = board.ElementOnCell(cell);
      // Needs a cube on the cell, whereas the other two accept any existing cell, even an empty
      // one.
      if (!e || e->kind != EItemType::cube) return false;
      damage.UseFerrisWheel(cell);
      return true;
    }
    default:
      return false;
  }
}

void DamageBoardEffects::PerTurnStep(GamePlay& board) { damage::TurnObstacles(board).Step(); }

}  // namespace pf
