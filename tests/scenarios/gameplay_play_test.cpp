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
#include "play_out.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::HasEvent;
using test::PlayOut;
using test::PopfallSession;
using test::SaveDir;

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

  game.Do("seconds 5");  // the victory screen waits for the player's tap
  EXPECT_NE(game.Ask("windows").dump().find("VictoryWindow"), std::string::npos);
  EXPECT_EQ(game.Ask("pref get zvk_KeyPlayerInGame_PlayerDataManager")["value"], 0);
  game.Do("tap-node ButtonNext");
  game.Do("seconds 4");  // the first levels follow one another behind the curtain
  EXPECT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
  json player = game.Ask("player");
  EXPECT_EQ(player["currentLevel"], 1);
  EXPECT_GE(player["totalStars"].get<int>(), 1);
  EXPECT_EQ(player["lives"], 5);  // a won level costs no life
  EXPECT_EQ(game.Ask("pref get zvk_KeyPlayerInGame_PlayerDataManager")["value"], 1) << "level 2 is in play";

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
  // The fail screen waits; its close button leads to the map.
  game.Do("seconds 5");
  EXPECT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
  game.Do("tap-node ButtonClose");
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
