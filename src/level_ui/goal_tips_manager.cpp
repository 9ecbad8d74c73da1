/*
 * Keeps a saved count of paid videos and, separately, turns a prize number into a change to the
 * level's start. Load has to run before the count is raised, or counting restarts from 0 over the
 * saved value.
 */
#include "level_ui/goal_tips_manager.hpp"

#include "board/core/game_play.hpp"
#include "engine/preferences.hpp"
#include "player/reward_item.hpp"

namespace pf {
namespace {
constexpr int kStartExtraMoves = 3;
}  // namespace

void GoalTipsManager::Load() { totalCount_ = Prefs().GetInt(kTotalCountKey, 0); }

void GoalTipsManager::SetTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(kTotalCountKey, n);
  SendVideoCountMilestone(kEventPrefix, n);
}

void GrantAdsPrize(int prize) {
  GameStatus& s = GamePlay::mGameStatus;
  static constexpr ItemKind kKinds[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                        ItemKind::prop_RandomPosBall};
  // Prizes 0, 1 and 2 pick the rocket, bomb and ball; any other number, negative ones included,
  // gives the moves. These are assigned, not added, so two such prizes still give 3.
  if (prize >= 0 && prize < 3) s.chosenBoosters.push_back({int(kKinds[prize]), true, false});
  else s.startExtraMoves = kStartExtraMoves;
}

}  // namespace pf
