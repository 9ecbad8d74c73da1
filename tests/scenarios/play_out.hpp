#pragma once
// Playing a level through the driver as a player would: read the board, tap, wait.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay_session.hpp"
#include "scenario_queries.hpp"

namespace pf::test {

inline bool IsBooster(const std::string& kind) {
  return kind != "cube" && (kind.find("rocket") != std::string::npos || kind.find("bomb") != std::string::npos ||
                           kind.find("colorBall") != std::string::npos);
}

// Same-colour cube groups, 4-neighbour, from the board's elements; the size of each cube's group.
inline std::map<std::pair<int, int>, int> GroupSizes(const nlohmann::json& board) {
  std::map<std::pair<int, int>, std::string> colour;
  for (const nlohmann::json& e : board["elements"])
    if (e["kind"] == "cube") colour[{e["x"].get<int>(), e["y"].get<int>()}] = e["colour"];
  std::map<std::pair<int, int>, int> size;
  for (const auto& [start, c] : colour) {
    if (size.count(start)) continue;
    std::vector<std::pair<int, int>> group{start}, stack{start};
    std::set<std::pair<int, int>> seen{start};
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      for (auto n : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
        auto it = colour.find(n);
        if (it == colour.end() || it->second != c || !seen.insert(n).second) continue;
        group.push_back(n);
        stack.push_back(n);
      }
    }
    for (auto p : group) size[p] = int(group.size());
  }
  return size;
}

// The cell to tap: a booster when there is one, else the largest group (or, playing to lose,
// the smallest group that still costs a move).
inline std::optional<std::pair<int, int>> PickTap(const nlohmann::json& board, bool toWin) {
  std::optional<std::pair<int, int>> booster, best;
  int bestSize = 0;
  for (const nlohmann::json& e : board["elements"])
    if (IsBooster(e["kind"])) booster = std::pair{e["x"].get<int>(), e["y"].get<int>()};
  if (toWin && booster) return booster;
  for (const auto& [cell, size] : GroupSizes(board)) {
    if (size < 2) continue;
    if (!best || (toWin ? size > bestSize : size < bestSize)) {
      best = cell;
      bestSize = size;
    }
  }
  return best ? best : booster;
}

// Taps the largest groups without waiting for the end of the level until the end bonus shows;
// false when the level ended or stuck first. The logo alone shows 2.3 s: looking every 0.4 s
// never misses the bonus.
inline bool PlayUntilBonus(PopfallSession& game, int maxTaps = 80) {
  for (int i = 0; i < maxTaps; ++i) {
    nlohmann::json board = game.Ask("board");
    if (!board.is_object() || board["result"] != "playing") return false;
    auto cell = PickTap(board, true);
    if (!cell) return false;
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second) + " nowait");
    for (int look = 0; look < 8; ++look) {
      game.Do("seconds 0.4");
      if (Has(game.Ask("windows"), "EndRocketWindow")) return true;
    }
  }
  return false;
}

// Out of moves the continue offer waits: closes it (the back key, again for a loss warning)
// until the level is lost; the last board.
inline nlohmann::json DeclineContinue(PopfallSession& game, nlohmann::json board) {
  for (int i = 0; i < 40 && board.is_object() && board["result"] == "playing" && board.value("level_end_pending", false);
       ++i) {
    if (i % 2 == 0) game.Do("back");
    game.Do("seconds 0.25");
    board = game.Ask("board");
  }
  return board;
}

// Taps until the level ends, declining the continue offer; the last board.
inline nlohmann::json PlayOut(PopfallSession& game, bool toWin, int maxTaps = 80) {
  nlohmann::json board = game.Ask("board");
  for (int i = 0; i < maxTaps && board.is_object() && board["result"] == "playing"; ++i) {
    auto cell = PickTap(board, toWin);
    if (!cell) break;
    nlohmann::json tap = game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    if (tap.value("result", "playing") != "playing") {
      board["result"] = tap["result"];
      return board;
    }
    board = game.Ask("board");
    if (board.is_object() && board["result"] == "playing" && board.value("level_end_pending", false))
      return DeclineContinue(game, board);
  }
  return board;
}

inline bool HasEvent(const nlohmann::json& events, const std::string& name) {
  return std::any_of(events.begin(), events.end(), [&](const nlohmann::json& e) { return e.value("name", "") == name; });
}

}  // namespace pf::test
