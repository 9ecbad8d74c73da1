// Playing a level against the clock from a scenario: the taps that collect its first goal and
// what its clock window shows.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "scenario_queries.hpp"

namespace pf::test {

inline std::optional<std::pair<int, int>> GoalTap(const nlohmann::json& board) {
  const std::string colour = board["targets"][0].value("colour", "");
  std::map<std::pair<int, int>, std::string> colours;
  for (const nlohmann::json& e : board["elements"])
    if (e["kind"] == "cube") colours[{e["x"].get<int>(), e["y"].get<int>()}] = e["colour"];
  std::optional<std::pair<int, int>> best;
  int bestScore = 0;
  for (const auto& [cell, size] : GroupSizes(board)) {
    if (size < 2) continue;
    const int score = size * (colours[cell] == colour ? 10 : 1);
    if (score > bestScore) {
      best = cell;
      bestScore = score;
    }
  }
  return best;
}

inline nlohmann::json WindowTree(PopfallSession& game) { return game.Ask("tree TimeLimitedLevelGamingWindow"); }

inline std::string FindText(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return node.value("text", "");
  for (const nlohmann::json& c : node.value("children", nlohmann::json::array()))
    if (std::string t = FindText(c, name); !t.empty()) return t;
  return "";
}

inline bool NodeActive(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return node.value("active", false);
  for (const nlohmann::json& c : node.value("children", nlohmann::json::array()))
    if (NodeActive(c, name)) return true;
  return false;
}

// Taps the best group for the first goal until it is met; false when no group is left.
inline bool CollectFirstGoal(PopfallSession& game, int taps = 40) {
  nlohmann::json board = game.Ask("board");
  for (int tap = 0; tap < taps; ++tap) {
    const nlohmann::json& goal = board["targets"][0];
    if (goal["collected"] >= goal["required"]) return true;
    auto cell = GoalTap(board);
    if (!cell) return false;
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    board = game.Ask("board");
  }
  return board["targets"][0]["collected"] >= board["targets"][0]["required"];
}

}  // namespace pf::test
