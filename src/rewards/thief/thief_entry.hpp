#pragma once
#include "player/level_info.hpp"

namespace pf {

// The thief chase's windows and what the map, the HUD and the piggy bank ask of it.
void RegisterThief();

// What the board tells the chase about a level in play (thief copy levels only).
namespace thief_board {
void OnLevelStart(const LevelInfo& info);
void OnMoveMade();
void OnMoveSettled();
void OnGoalsMet(const LevelInfo& info);
void OnLevelLost(const LevelInfo& info);
}  // namespace thief_board

}  // namespace pf
