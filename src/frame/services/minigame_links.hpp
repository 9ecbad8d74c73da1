#pragma once
#include <functional>
#include <optional>

#include "player/level_info.hpp"

namespace pf {

// What the mini-game and the level screens ask of each other, reached without including one
// another: the mini-game fills its parts when it registers, the composition root the level
// screens' parts. An empty part answers as a closed feature does (nothing unlocked, no level).
struct MiniGameLinks {
  // The victory screen, after a won map level raised the current level index to `index`: adds
  // the stages it unlocked; true when the unlock tip is to open.
  std::function<bool(int index)> unlockedAt;
  // The timed level at a position of its list.
  std::function<std::optional<LevelInfo>(int position)> timedLevel;
  // Starts a level in the running board scene (behind the curtain), its goal dialog fading in
  // when asked; false when it did not start.
  std::function<bool(const LevelInfo&, bool fadeInGoals)> startInPlace;
  // The timed level's clock starts again with its board.
  std::function<void()> restartTimedClock;
  // The victory screen: shown now; hide it.
  std::function<bool()> victoryShown;
  std::function<void()> hideVictory;
};

MiniGameLinks& MiniGameEntry();

}  // namespace pf
