#pragma once

namespace pf {

// The win streak: its windows, the home screen's and the map's readers of the streak, its entry
// check and the reset after a level left by killing the game.
void RegisterWinStreak();

}  // namespace pf
