#pragma once

namespace pf {

// Driver commands of the leaderboards: a board's rows and own row, and a board's request as
// the competition windows send it.
void RegisterRankingCommands();

}  // namespace pf
