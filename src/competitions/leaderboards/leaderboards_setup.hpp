#pragma once

namespace pf {

// Hooks the leaderboards into the running game: who the player is and what they have won (the
// platform bridge, the player state and the competitions' own entries), the server's answers,
// the map entry and the requests due after a login. Also registers the level ranking window.
void RegisterLeaderboards();
// The start-up load of each board's saved rows (after the opponent names).
void LoadLeaderboards();

}  // namespace pf
