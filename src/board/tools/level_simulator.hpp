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
  // The runs may play on up to `threads` threads, each on a board of its own; a run's result
  // depends only on its seed, so the summary is the same for any count.
  static Summary Play(const LevelInfo& info, const LevelFile& file, uint64_t seed, int runs, LevelBot::Kind bot,
                      int threads = 1);
  // The threads a command line playing `runs` games uses: only its own for a few games, whose
  // play is shorter than starting a thread, and never the whole of a shared machine.
  static int ThreadsFor(int runs);
  // The summary as one line of JSON: bot, file, mean_moves_left, runs (seed, result, moves_used,
  // targets, score), seed, win_rate.
  static std::string JsonText(const Summary& s, const std::string& file, uint64_t seed, LevelBot::Kind bot);
  // One run on a board that may have played before; status is the board's and starts afresh.
  // `accepted`: the file has been checked before.
  static Run PlayOn(GamePlay& board, GameStatus& status, const LevelInfo& info, const LevelFile& file,
                    uint64_t seed, LevelBot::Kind bot, bool accepted, std::string* error = nullptr,
                    LevelTrace* trace = nullptr);
};

}  // namespace pf
