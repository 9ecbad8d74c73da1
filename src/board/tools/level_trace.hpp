#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "board/core/game_play.hpp"

namespace pf {

// A played game as its taps, each with what the board showed once it settled, so the same
// game can be played again elsewhere (the running game with its views) and compared step by
// step. Text, one record a line, '#' starts a comment:
//   level PATH                      the level file
//   seed S                          the board's seed
//   tap X Y moves M goals C/R ... RESULT
//                                   a tap, then moves used, each goal's collected/required in
//                                   the level's order and the result (playing, win, lose, gold_done)
//   end RESULT moves M              the game's end
class LevelTrace {
 public:
  struct Step {
    GridPos cell;
    int movesUsed = 0;
    std::vector<std::pair<int, int>> goals;  // collected, required
    std::string result = "playing";
    bool operator==(const Step&) const = default;
  };

  std::string level;
  uint64_t seed = 0;
  std::vector<Step> steps;
  std::string result = "playing";
  int movesUsed = 0;

  // What the board shows after a tap on `cell`.
  static Step After(GridPos cell, const GamePlay& board);
  void Add(GridPos cell, const GamePlay& board) { steps.push_back(After(cell, board)); }
  void End(const GamePlay& board);

  std::string ToText() const;
  // The first bad line is reported as "line N: why".
  static std::optional<LevelTrace> Parse(std::istream& in, std::string* error);
  static std::string StepText(const Step& step);
  // What differs between a step as traced and as played, "" when nothing does.
  static std::string Difference(const Step& traced, const Step& played);
};

}  // namespace pf
