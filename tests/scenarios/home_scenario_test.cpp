// The home screen as a returning player meets it: the map scene opens on it, Play starts the
// level, and the player comes back to the coins, lives and level the game now holds.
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
using test::RunPopfall;
using test::SaveDir;

// A profile that has won `levels` map levels and holds `gold` coins and `lives` lives.
void MakeProfile(const SaveDir& save, int levels, int gold, int lives = 5) {
  ASSERT_EQ(test::SetUpProfile(save, levels,
                               "pref set zvk_KeyGold_PlayerDataManager " + std::to_string(gold) +
                                   "\npref set zvk_KeyLiveNum_PlayerDataManager " + std::to_string(lives) +
                                   // the first run's level left no debt
                                   "\npref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"),
            0);
}

// The coin count as the top bar writes it: grouped in thousands.
std::string TopBarGold(int gold) {
  std::string digits = std::to_string(gold), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

struct HomeView {
  std::string level, gold, lives, countDown;
  bool full = false;
};

HomeView ReadHome(PopfallSession& game) {
  const json tree = game.Ask("tree MainWindow");
  auto text = [&](const char* name) {
    const json* n = FindNode(tree, name);
    return n ? n->value("text", "") : std::string("<missing>");
  };
  const json* full = FindNode(tree, "IsFull");
  return {text("TextLevel"), text("TextGold"), text("TextLive"), text("TextCountDown"),
          full && (*full)["active"].get<bool>()};
}

std::string TopWindow(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Steps until the map is back (the level's end screens run first), at most `seconds`.
bool WaitForMap(PopfallSession& game, double seconds = 30) {
  for (int i = 0; i < int(seconds * 2); ++i) {
    if (game.Ask("scene")["scene"] == "level_Main" && TopWindow(game) == "MainWindow") return true;
    game.Do("seconds 0.5");
  }
  return false;
}

// Play on the home screen opens the level's preview, whose Play starts it.
void PlayFromHome(PopfallSession& game) {
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
}

// Steps until the board is being played.
bool WaitForBoard(PopfallSession& game) {
  for (int i = 0; i < 40; ++i) {
    if (game.Ask("scene")["scene"] == "level_GamePlay" && game.Ask("board").value("result", "") == "playing" &&
        TopWindow(game) == "GameWindow")
      return true;
    game.Do("seconds 0.5");
  }
  return false;
}

TEST(HomeScenario, AReturningPlayerPlaysFromTheHomeScreenAndComesBackToTheStateShownUpdated) {
  SaveDir save;
  MakeProfile(save, 10, 500);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ASSERT_EQ(game.Ask("scene")["index"], 4);
  ASSERT_EQ(TopWindow(game), "MainWindow");
  game.Do("seconds 1.1");
  HomeView home = ReadHome(game);
  EXPECT_EQ(home.level, "Level 11");
  EXPECT_EQ(home.gold, "500");
  EXPECT_EQ(home.lives, "5");
  EXPECT_TRUE(home.full);

  // A first win: past the victory screen the map shows the next level and the player's coins,
  // and opens that level's preview by itself.
  game.Ask("events");
  PlayFromHome(game);
  game.Do("tap-node ButtonPlay");  // a second tap before the level shows starts nothing more
  ASSERT_TRUE(WaitForBoard(game));
  EXPECT_EQ(game.Ask("events LevelStarted")["events"].size(), 1u);
  EXPECT_EQ(game.Ask("board")["level"], "zvkland_level_0011");
  ASSERT_EQ(PlayOut(game, true)["result"], "win");
  ASSERT_TRUE(test::WaitForTop(game, "VictoryWindow", true, 40));
  game.Do("seconds 1");
  game.Do("tap-node ButtonNext");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow", true, 10));
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  game.Do("seconds 1.1");
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  home = ReadHome(game);
  EXPECT_EQ(home.level, "Level 12");
  EXPECT_EQ(home.lives, "5");
  EXPECT_EQ(home.gold, TopBarGold(gold));

  // A loss, started from that preview: one life fewer and the refill clock running.
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(WaitForBoard(game));
  ASSERT_EQ(PlayOut(game, false, 200)["result"], "lose");
  ASSERT_TRUE(test::WaitForTop(game, "FailWindow", true, 10));
  game.Do("tap-node ButtonClose");  // the fail screen's way back to the map
  ASSERT_TRUE(WaitForMap(game));
  game.Do("seconds 1.1");
  home = ReadHome(game);
  EXPECT_EQ(home.level, "Level 12");
  EXPECT_EQ(home.lives, "4");
  EXPECT_FALSE(home.full);
  EXPECT_EQ(home.countDown.size(), 5u) << home.countDown;  // MM:SS below a quarter of an hour
  EXPECT_EQ(home.countDown.substr(0, 2), "14") << home.countDown;
  EXPECT_EQ(game.Finish(), 0);
}

TEST(HomeScenario, BackKeyOnTheHomeScreenAsksBeforeLeavingAndBackAgainStays) {
  SaveDir save;
  MakeProfile(save, 2, 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ASSERT_EQ(TopWindow(game), "MainWindow");
  game.Do("back");
  EXPECT_EQ(TopWindow(game), "ExitConfirmWindow");
  game.Do("seconds 0.5");
  game.Do("back");
  game.Do("seconds 0.5");
  EXPECT_EQ(TopWindow(game), "MainWindow");
  EXPECT_EQ(game.Finish(), 0);
}

// Exit ends the game as closing its window does: nothing after the tap runs, and the run ends well.
TEST(HomeScenario, ExitInTheExitConfirmationEndsTheGame) {
  SaveDir save;
  MakeProfile(save, 2, 0);
  const auto run = RunPopfall(Headless(save), "seconds 5\nback\nseconds 0.5\nwindows\ntap-node ButtonExit\n"
                                              "seconds 1\nwindows\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.Json();
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_EQ(test::TopWindow(lines[0]["windows"]), "ExitConfirmWindow");
}

TEST(HomeScenario, PlayWithNoLivesLeftOpensTheLivesWindowOnTheMap) {
  SaveDir save;
  MakeProfile(save, 2, 0, 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  PlayFromHome(game);
  game.Do("seconds 1");
  EXPECT_EQ(TopWindow(game), "BuyLiveWindow");
  EXPECT_EQ(game.Ask("scene")["index"], 4);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(HomeScenario, TheSmallWindowsOpenByNameAndTheirTextsFollowTheLanguage) {
  SaveDir save;
  MakeProfile(save, 2, 0);
  auto run = RunPopfall(Headless(save), "seconds 5\nlanguage de\nopen RatingWindow\ntree RatingWindow\nclose RatingWindow\n"
                                        "open PrivacyWindow\ntree PrivacyWindow\nclose PrivacyWindow\n"
                                        "open ExitConfirmWindow\ntree ExitConfirmWindow\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Bewerte uns"), std::string::npos);
  EXPECT_NE(run.out.find("Datenschutzerklärung"), std::string::npos);
  EXPECT_NE(run.out.find("Beenden?"), std::string::npos);
}

}  // namespace
}  // namespace pf
