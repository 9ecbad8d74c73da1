#pragma once
#include <functional>

namespace pf {

// What the map asks of the competitions, reached without including them; the competitions fill
// it when they register. Empty: no competitions in the game, nothing runs.
struct CompetitionLinks {
  // The map scene starts: each leaderboard may ask the server once more, and the boards of the
  // competitions the player is taking part in ask now.
  std::function<void()> mapEntered;
};

CompetitionLinks& CompetitionEntries();

}  // namespace pf
