/*
 * Accepts a player with a non-empty Facebook id at once, and judges the device id by its text only
 * when there is none.
 */
#include "competitions/competition_identity.hpp"

#include "competitions/leaderboards/leaderboard_sources.hpp"

namespace pf {

namespace {
constexpr std::size_t kMinDeviceIdLength = 6;
}  // namespace

bool HasIdentity() {
  const LeaderboardSources& s = Leaderboards();
  if (!LeaderboardSources::Ask(s.facebookId).empty()) return true;
  const std::string device = LeaderboardSources::Ask(s.deviceId);
  return device != "null" && device.size() >= kMinDeviceIdLength;
}

}  // namespace pf
