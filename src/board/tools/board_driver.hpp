#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "board/core/game_play.hpp"

namespace pf {

// What the headless driver's "level N", "level-file PATH", "board" and "tap-cell X Y" commands
// do on a board.
class BoardDriver {
 public:
  explicit BoardDriver(GamePlay& board) : board_(board) {}
  // Map level N (1-based), set up the way the level preview does.
  bool StartMapLevel(int number, std::string* error = nullptr);
  bool StartLevelFile(const std::string& path, std::string* error = nullptr);
  nlohmann::json Board() const;
  // True when the tap counted as a move; without views the board has settled on return.
  bool TapCell(int x, int y);

 private:
  GamePlay& board_;
};

}  // namespace pf
