#pragma once
#include <functional>

#include "board/core/board_hooks.hpp"

namespace pf {

// What a level's start, win and loss mean for the player state and the platform: the board's
// hooks filled with the real managers. One instance serves every level of the process.
class BoardWiring {
 public:
  static constexpr int kMilestoneLevels = 30;  // levels 1-30 have start and pass milestones
  static constexpr const char* kFirstStartKeyPrefix = "key_first_start_level_";
  static constexpr const char* kFirstPassKeyPrefix = "key_first_pass_level_";

  // `now` gives seconds on the clock the play time is measured with.
  explicit BoardWiring(std::function<double()> now);

  BoardHooks Hooks();

  // The stars a won level earns: from the score against the level's score target, at least 1.
  static int StarsForWin(int score, int scoreTarget);
  // The win saved when the last goal is met (before the bonus).
  static void OnGoalsMet(const LevelInfo& info, GameStatus& status);

  void OnLevelStart(const LevelInfo& info);
  void OnLevelWon(const LevelInfo& info, const GameStatus& status);
  void OnLevelLost(const LevelInfo& info, const GameStatus& status);

 private:
  int PlaySeconds() const;
  std::function<double()> now_;
  double startedAt_ = 0;
};

}  // namespace pf
