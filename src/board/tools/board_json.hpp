#pragma once
#include <nlohmann/json.hpp>

#include "board/core/game_play.hpp"
#include "board/files/level_report.hpp"

namespace pf {

// JSON views of a board and of level reports, shared by the driver and the level tools.
class BoardJson {
 public:
  static nlohmann::json Board(const GamePlay& board);
  static nlohmann::json Targets(const std::vector<TargetData>& targets);
  static nlohmann::json Report(const LevelReport& report);
  static const char* OutcomeName(GamePlay::Outcome o);
};

}  // namespace pf
