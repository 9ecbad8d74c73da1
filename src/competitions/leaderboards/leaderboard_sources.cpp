/*
 * Holds the one shared set of sources and draws random numbers that stay in range even when
 * randomBelow strays.
 */
#include "competitions/leaderboards/leaderboard_sources.hpp"

#include "frame/app_random.hpp"

namespace pf {

int LeaderboardSources::RandomBelow(int count) const {
  if (count <= 0) return 0;
  int r = randomBelow ? randomBelow(count) : AppRandomBelow(count);
  return r < 0 || r >= count ? 0 : r;
}

LeaderboardSources& Leaderboards() {
  static LeaderboardSources sources;
  return sources;
}

}  // namespace pf
