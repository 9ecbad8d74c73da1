// Levels played through the driver the way a player plays them: read the board, tap a cell,
// wait for it to settle; then the saves, lives and events the level left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>
#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

bool IsBooster(const std::string& kind) { return kind != "cube" && (kind.find("rocket") != std::string::npos ||
                                                                     kind.find("bomb") != std::string::npos ||
                                                                     kind.find("colorBall") != std::string::npos); }

// Same-colour cube groups, 4-neighbour, from the board's elements; the size of each cube's group.
std::map<std::pair<int, int>, int> GroupSizes(const json& board) {
  std::map<std::pair<int, int>, std::string> colour;
  for (const json& e : board["elements"])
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
std::optional<std::pair<int, int>> PickTap(const json& board, bool toWin) {
  std::optional<std::pair<int, int>> booster, best;
  int bestSize = 0;
  for (const json& e : board["elements"])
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

// Taps until the level ends; the last board.
json PlayOut(PopfallSession& game, bool toWin, int maxTaps = 80) {
  json board = game.Ask("board");
  for (int i = 0; i < maxTaps && board.is_object() && board["result"] == "playing"; ++i) {
    auto cell = PickTap(board, toWin);
    if (!cell) break;
    json tap = game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    if (tap.value("result", "playing") != "playing") {
      board["result"] = tap["result"];
      return board;
    }
    board = game.Ask("board");
  }
  return board;
}

bool HasEvent(const json& events, const std::string& name) {
  return std::any_of(events.begin(), events.end(), [&](const json& e) { return e.value("name", "") == name; });
}

int CountProgression(const json& events, int status) {
  return int(std::count_if(events.begin(), events.end(),
                           [&](const json& e) { return e.value("channel", "") == "progression" && e.value("status", 0) == status; }));
}

TEST(GameplayScenario, FirstLevelPlayedToAWinSavesStarsAndReportsItsMilestones) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");  // a fresh profile starts straight in level 1
  ASSERT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
  json end = PlayOut(game, true);
  ASSERT_EQ(end["result"], "win") << end.dump();

  json events = game.Ask("events")["events"];
  EXPECT_TRUE(HasEvent(events, "t_1_lv1_start_lv")) << events.dump();
  EXPECT_TRUE(HasEvent(events, "t_1_lv1_pass_lv"));
  EXPECT_TRUE(HasEvent(events, "LevelStarted"));
  EXPECT_TRUE(HasEvent(events, "LevelCompleted"));
  EXPECT_EQ(CountProgression(events, 1), 1);
  EXPECT_EQ(CountProgression(events, 2), 1);

  game.Do("seconds 5");  // the result notice, then the switch to the map
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  json player = game.Ask("player");
  EXPECT_EQ(player["currentLevel"], 1);
  EXPECT_GE(player["totalStars"].get<int>(), 1);
  EXPECT_EQ(player["lives"], 5);  // a won level costs no life
  EXPECT_EQ(game.Ask("pref get zvk_KeyPlayerInGame_PlayerDataManager")["value"], 0);

  // Winning it again is no first pass and no new first start.
  json again = game.Ask("level 1");
  ASSERT_EQ(again["started"], true);
  ASSERT_EQ(PlayOut(game, true)["result"], "win");
  events = game.Ask("events")["events"];
  EXPECT_FALSE(HasEvent(events, "t_1_lv1_start_lv"));
  EXPECT_FALSE(HasEvent(events, "t_1_lv1_pass_lv"));
  EXPECT_EQ(CountProgression(events, 2), 1);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(GameplayScenario, OutOfMovesLosesOneLifeAndReportsTheFailure) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  json end = PlayOut(game, false);
  ASSERT_EQ(end["result"], "lose") << end.dump();

  json events = game.Ask("events")["events"];
  EXPECT_TRUE(HasEvent(events, "LevelFailed")) << events.dump();
  EXPECT_EQ(CountProgression(events, 3), 1);
  EXPECT_FALSE(HasEvent(events, "t_1_lv1_pass_lv"));
  json player = game.Ask("player");
  EXPECT_EQ(player["lives"], 4);
  EXPECT_EQ(player["currentLevel"], 0);
  EXPECT_EQ(game.Ask("pref get zvk_KeyPlayerInGame_PlayerDataManager")["value"], 0);
  game.Do("seconds 5");
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  EXPECT_EQ(game.Finish(), 0);

  // The loss already paid its life: a restart takes none.
  auto restart = test::RunPopfall(Headless(save), "seconds 5\nplayer\n");
  ASSERT_EQ(restart.status, 0) << restart.err;
  EXPECT_EQ(restart.Json().back()["lives"], 4);
}

TEST(GameplayScenario, ALevelLeftByEndingTheProcessCostsItsLifeAtTheNextStart) {
  SaveDir save;
  auto first = test::RunPopfall(Headless(save), "seconds 2\nplayer\npref get zvk_KeyPlayerInGame_PlayerDataManager\n");
  ASSERT_EQ(first.status, 0) << first.err;
  auto j = first.Json();
  EXPECT_EQ(j[0]["lives"], 5);  // starting a level takes nothing yet
  EXPECT_EQ(j[1]["value"], 1);

  auto second = test::RunPopfall(Headless(save),
                                 "seconds 5\nplayer\npref get zvk_KeyPlayerInGame_PlayerDataManager\n"
                                 "clock advance 900\nframes 1\nplayer\n");
  ASSERT_EQ(second.status, 0) << second.err;
  j = second.Json();
  ASSERT_EQ(j.size(), 4u) << second.out;
  EXPECT_EQ(j[0]["lives"], 4);
  EXPECT_EQ(j[1]["value"], 0);
  EXPECT_EQ(j[3]["lives"], 5);  // one life back after 900 s
}

}  // namespace
}  // namespace pf
