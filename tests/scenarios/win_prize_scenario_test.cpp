// The win prize as a player earns it: a won level counts, the home screen's level entry shows
// the prize is due, and the level panel's full track grants it once and shows it.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PlayOut;
using test::PopfallSession;
using test::SaveDir;

// Plays a headless game through text commands and checks the JSON it answers with. The helpers
// reduce those answers to a preference value, a node's active flag or a node's text. One test then
// runs a single session from 14 wins to the grant. Each stage builds on the state the last one
// left: the save is seeded before the session opens, and the gold is noted before the panel can
// add to it.
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }

// A node absent from the tree counts as inactive, so a false result does not prove that the node
// exists.
bool Active(PopfallSession& game, const std::string& window, const std::string& name) {
  const json tree = game.Ask("tree " + window);
  const json* n = FindNode(tree, name);
  return n && (*n)["active"].get<bool>();
}

// A missing node and a node without text give different strings, so a failed comparison tells the
// two apart.
std::string TextOf(PopfallSession& game, const std::string& window, const std::string& name) {
  const json tree = game.Ask("tree " + window);
  const json* n = FindNode(tree, name);
  return n ? n->value("text", "") : "<missing>";
}

TEST(WinPrizeScenario, TheFifteenthWinFillsTheTrackAndGrantsTheFirstPrizeOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10,
                               "pref set zvk_KeyWinCount_WinPrize 14\npref set zvk_KeyGold_PlayerDataManager 100\n"
                               "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ASSERT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  game.Do("seconds 1.1");
  EXPECT_EQ(TextOf(game, "MainWindow", "TextHomeLevel"), "14/15");
  EXPECT_FALSE(Active(game, "MainWindow", "RedDot"));

  // A won level that moves the player on counts one win.
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
  // Waits up to 40 half-second steps, 20 seconds of game time, until scene, board and top window
  // all say that play has begun.
  for (int i = 0; i < 40; ++i) {
    if (game.Ask("scene")["scene"] == "level_GamePlay" && game.Ask("board").value("result", "") == "playing" &&
        test::TopWindow(game.Ask("windows")["windows"]) == "GameWindow")
      break;
    game.Do("seconds 0.5");
  }
  ASSERT_EQ(PlayOut(game, true)["result"], "win");
  EXPECT_EQ(Pref(game, "zvk_KeyWinCount_WinPrize"), 15);
  ASSERT_TRUE(test::WaitForTop(game, "VictoryWindow", true, 40));
  game.Do("seconds 1");
  game.Do("tap-node ButtonNext");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow", true, 10));
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "MainWindow", true, 5));
  game.Do("seconds 1.1");
  EXPECT_TRUE(Active(game, "MainWindow", "RedDot")) << "the prize is due";
  EXPECT_EQ(TextOf(game, "MainWindow", "TextHomeLevel"), "15/15");

  // The level panel's track fills and the prize is granted and shown.
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  // The answer is dropped; the count below is about the coins gained from here on.
  game.Ask("events");
  game.Do("tap-node ButtonHomeLevel");
  game.Do("seconds 1.5");
  EXPECT_EQ(Pref(game, "zvk_KeyWinCount_WinPrize"), 0);
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrizeCount_WinPrize"), 1);
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 50);
  const json events = game.Ask("events")["events"];
  int gains = 0;
  // The name is tested first because other events may lack these properties, and indexing a const
  // json object with an absent key is undefined.
  for (const json& e : events)
    if (e.value("name", "") == "coin_gain" && e["properties"]["source"] == "activity") ++gains;
  EXPECT_EQ(gains, 1) << events.dump();
  const json windows = game.Ask("windows");
  const std::string top = test::TopWindow(windows["windows"]);
  // Another window on top while RootWindow is still listed means the prize covers the panel and
  // did not replace it.
  EXPECT_NE(top, "RootWindow") << "the prize is shown over the panel";
  EXPECT_TRUE(test::Has(windows, "RootWindow"));

  // Reopening the panel grants nothing more.
  game.Do("back");
  game.Do("seconds 1");
  game.Do("close RootWindow");
  game.Do("open RootWindow");
  game.Do("seconds 1.5");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 50);
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrizeCount_WinPrize"), 1);
  // The next track starts from zero and asks for 20 wins, where the first asked for 15.
  EXPECT_EQ(TextOf(game, "RootWindow", "TextWinCount"), "0/20");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
