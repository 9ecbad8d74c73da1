#pragma once
#include <string>

namespace pf {

// One row of the friends level ranking: its place (0 = first), the player's id and name, and
// the level reached.
struct LevelRankingEntry {
  int rankIndex = 0;
  std::string id;
  std::string name;
  int score = 0;
};

}  // namespace pf
