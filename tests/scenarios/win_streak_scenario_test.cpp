// The win streak as a player meets it: the tip once after the unlock, frontier wins counted,
// the free bombs flying onto the next frontier level, old levels neither adding nor breaking,
// and a loss, a quit or a killed level ending the streak.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/sqlite_preferences.hpp"
#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Active;
using test::Headless;
using test::PlayOut;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kWins = "zvk_KeyPushLv_WinCount";
constexpr const char* kTip = "PushLvTipWindow_Prize";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
int Int(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}
int Bombs(const json& board) {
  int n = 0;
  for (const json& e : board["elements"]) n += e["kind"].get<std::string>().find("bomb") != std::string::npos;
  return n;
}

// Writes the streak count into the saves: the run that sets up a profile still plays at its
// first level, where the streak is locked, and it ends inside that level.
void SetWins(const SaveDir& save, int wins, int tipShown = 1) {
  auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
  prefs->SetInt(kWins, wins);
  prefs->SetInt("zvk_KeyPushLv_HasTip", tipShown);
  prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
}

// The current level from the home screen's Play and the preview's Play, as a player starts it;
// returns once its start boosters have landed.
bool PlayCurrentLevel(PopfallSession& game) {
  for (int i = 0; i < 5 && Top(game) != "MainWindow"; ++i) {
    game.Do("back");
    game.Do("seconds 1");
  }
  game.Do("tap-node ButtonPlay");
  if (!test::WaitForTop(game, "LevelPreviewWindow")) return false;
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
  // No thanks to the offers the start may bring first: the coin pack, the video booster.
  for (int i = 0; i < 3; ++i) {
    game.Do("seconds 1");
    const std::string top = Top(game);
    if (top == "ShopPackWindow_Item_1" || top == "FreeBoosterBeforeWindow") game.Do("back");
  }
  for (int i = 0; i < 40; ++i) {
    game.Do("seconds 0.5");
    game.SkipGuides();  // the booster lessons of levels 10, 13 and 17 are another test's
    if (game.Ask("scene")["scene"] == "level_GamePlay" && Top(game) == "GameWindow" &&
        !test::Has(game.Ask("windows"), "StartPropWindow"))
      return true;
  }
  return false;
}

TEST(WinStreakScenario, TheTipComesOnceAfterTheUnlockAndItsBarShowsTheStage) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 14), 0);
  SetWins(save, 0, 0);
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    EXPECT_NE(Top(game), kTip) << "locked below index 15";
    EXPECT_FALSE(Active(game.Ask("tree MainWindow"), "PushLv"));
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::SetUpProfile(save, 15), 0);
  SetWins(save, 2, 0);
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    ASSERT_EQ(Top(game), kTip);
    EXPECT_EQ(Int(game, "zvk_KeyPushLv_HasTip"), 1);
    EXPECT_EQ(Int(game, "zvk_KeyShowTolla_PushLevelManager"), 1);
    const json tree = game.Ask(std::string("tree ") + kTip);
    EXPECT_TRUE(Active(tree, "ButtonContinue"));
    EXPECT_FALSE(Active(tree, "ButtonPlay"));
    EXPECT_TRUE(Active(tree, "Bg2")) << "two wins light the second stage";
    EXPECT_FALSE(Active(tree, "NormalBg2"));
    EXPECT_FALSE(Active(tree, "Bg1"));
    game.Do("back");
    game.Do("seconds 1");
    EXPECT_NE(Top(game), kTip);
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  EXPECT_NE(Top(game), kTip) << "the map's tip comes once";
  // The home button opens it with Play, which leads to the current level's preview.
  ASSERT_TRUE(Active(game.Ask("tree MainWindow"), "PushLv"));
  game.Do("tap-node ButtonPushLv");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kTip);
  EXPECT_TRUE(Active(game.Ask(std::string("tree ") + kTip), "ButtonPlay"));
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WinStreakScenario, FrontierWinsCountAndTheirBombsLandOnTheNextFrontierLevel) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 15), 0);
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    ASSERT_TRUE(PlayCurrentLevel(game));
    EXPECT_EQ(Bombs(game.Ask("board")), 0) << "no streak yet";
    ASSERT_EQ(PlayOut(game, true)["result"], "win");
    EXPECT_EQ(Int(game, kWins), 1) << "counted when the goals are met";
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // An old level won neither adds nor breaks.
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    ASSERT_EQ(game.Ask("level 1")["started"], true);
    ASSERT_EQ(PlayOut(game, true)["result"], "win");
    EXPECT_EQ(Int(game, kWins), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  // One win: the next frontier level starts with one free bomb; the stock is untouched.
  const int stock = game.Ask("player")["inventory"]["randomPosBomb"].get<int>();
  ASSERT_TRUE(PlayCurrentLevel(game)) << game.Ask("windows");
  EXPECT_EQ(Bombs(game.Ask("board")), 1);
  EXPECT_EQ(game.Ask("player")["inventory"]["randomPosBomb"].get<int>(), stock);
  ASSERT_EQ(PlayOut(game, false)["result"], "lose");
  EXPECT_EQ(Int(game, kWins), 0) << "a loss ends the streak";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WinStreakScenario, ThreeOrMoreWinsFlyThreeBombsAndAKilledLevelEndsTheStreak) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20), 0);
  SetWins(save, 7);
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    ASSERT_TRUE(PlayCurrentLevel(game));
    EXPECT_EQ(Bombs(game.Ask("board")), 3);
    EXPECT_EQ(Int(game, kWins), 7) << "starting a level changes no count";
    // The game ends inside the level.
  }
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  EXPECT_EQ(Int(game, kWins), 0);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
