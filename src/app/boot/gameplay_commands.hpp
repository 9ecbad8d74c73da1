#pragma once

namespace pf {

// The driver's commands that play levels: level, level-file, board, tap-cell, and the two that
// start what an offer button or a shop button would start (video, buy). They drive the game
// through the other driver commands (frames, tap), so they act exactly as a player would.
void RegisterGameplayCommands();

}  // namespace pf
