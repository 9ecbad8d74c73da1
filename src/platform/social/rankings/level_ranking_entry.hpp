#pragma once
#include <string>

namespace pf {

// One row of the friends level ranking: its place (0 = first), the player's id and name, and
// the levels passed (what a cloud record uploads as its progress, for every row alike).
struct LevelRankingEntry {
  int rankIndex = 0;
  std::string id;
  std::string name;
  int score = 0;
};

// The player's own score by the same rule as the friends' rows the server sends.
int OwnLevelRankingScore();
// A row shows the level its player is on: one above the levels passed.
inline int ShownLevel(const LevelRankingEntry& entry) { return entry.score + 1; }

}  // namespace pf
