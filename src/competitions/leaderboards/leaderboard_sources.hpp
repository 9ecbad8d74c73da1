#pragma once
#include <functional>
#include <string>

#include "platform/cloud/cloud_records.hpp"

namespace pf {

// What the boards ask of the rest of the game. The composition root fills these with the
// platform bridge, the cloud client and the player state; tests fill them with fakes. An empty
// function answers as a player who is logged out, on level 0, with no server.
struct LeaderboardSources {
  std::function<bool()> facebookLoggedIn;
  std::function<std::string()> facebookId;
  std::function<std::string()> facebookName;
  std::function<std::string()> deviceId;
  // The text of "Me" in the current language; empty when the key is missing.
  std::function<std::string()> meText;
  std::function<int()> currentLevel;
  // The progress each board ranks by (stars, bells) and the player's cup count.
  std::function<int()> starProgress;
  std::function<int()> bellProgress;
  std::function<int()> cupCount;
  std::function<void(int)> setCupCount;
  std::function<void(int level, ERankingType type)> pullActivity;
  std::function<void()> pullCups;
  // 0 <= r < count, uniform.
  std::function<int(int count)> randomBelow;

  bool LoggedIn() const { return facebookLoggedIn && facebookLoggedIn(); }
  static std::string Ask(const std::function<std::string()>& f) { return f ? f() : std::string(); }
  static int Ask(const std::function<int()>& f) { return f ? f() : 0; }
  int RandomBelow(int count) const;
};

LeaderboardSources& Leaderboards();

}  // namespace pf
