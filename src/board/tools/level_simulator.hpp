#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/files/level_file.hpp"
#include "board/tools/level_bot.hpp"
#include "board/tools/level_trace.hpp"
#include "player/level_info.hpp"

namespace pf {

// Plays a level file headless with a bot, run after run, each run seeded seed + run number.
class LevelSimulator {
 public:
  struct Run {
    uint64_t seed = 0;
    GamePlay::Outcome result = GamePlay::Outcome::playing;
    int movesUsed = 0;
    int movesAllowed = 0;
    std::vector<TargetData> targets;
    int score = 0;
  };
  struct Summary {
    std::vector<Run> runs;
    double winRate = 0;
    double meanMovesLeft = 0;  // over the won runs
    long moves = 0;            // taps played over all runs
    std::string error;         // the level was refused
  };

  static LevelInfo InfoForFile(const std::string& path);
  // With a trace, each tap is added to it as it settles.
  static Run PlayOnce(const LevelInfo& info, const LevelFile& file, uint64_t seed, LevelBot::Kind bot,
                      std::string* error = nullptr, LevelTrace* trace = nullptr);
  static Summary Play(const LevelInfo& info, const LevelFile& file, uint64_t seed, int runs, LevelBot::Kind bot);
  static nlohmann::json ToJson(const Summary& s, const std::string& file, uint64_t seed, LevelBot::Kind bot);

 private:
  // One run on a board that may have played before; status is the board's and starts afresh.
  static Run PlayOn(GamePlay& board, GameStatus& status, const LevelInfo& info, const LevelFile& file,
                    uint64_t seed, LevelBot::Kind bot, std::string* error, LevelTrace* trace);
};

}  // namespace pf
