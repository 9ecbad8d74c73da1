#pragma once
#include "player/level_info.hpp"

namespace pf {

// What a level does to the pet that plays it; the board's hooks call these.
namespace pet_level {
// The board is built: the charge starts at 0, or one short of full for a player who has never
// cast a skill.
void OnLevelStart();
// The goal dialog has gone: the level's happiness cost is taken.
void OnGoalDialogClosed(const LevelInfo& level);
// Counts level starts: a skill effect left from an earlier level gives nothing back to this one.
int Generation();
}  // namespace pet_level

}  // namespace pf
