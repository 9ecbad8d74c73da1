// The daily features together over scripted days, as a player past level index 30 meets them:
// the video ladder on a run's first map entry, the daily bonus on the return from a won level,
// the streak's bomb on the next level, and every grant once.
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
using test::Headless;
using test::PlayOut;
using test::PopfallSession;
using test::SaveDir;

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
int Int(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}
int Gold(PopfallSession& game) { return game.Ask("player")["inventory"]["gold"].get<int>(); }
int Bombs(const json& board) {
  int n = 0;
  for (const json& e : board["elements"]) n += e["kind"].get<std::string>().find("bomb") != std::string::npos;
  return n;
}

void BackTo(PopfallSession& game, const std::string& window) {
  for (int i = 0; i < 4 && Top(game) != window; ++i) {
    game.Do("back");
    game.Do("seconds 1");
  }
}

// From the preview's Play until the start boosters have landed, saying no to the start's offers.
bool StartFromPreview(PopfallSession& game) {
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
  for (int i = 0; i < 3; ++i) {
    game.Do("seconds 1");
    const std::string top = Top(game);
    if (top == "ShopPackWindow_Item_1" || top == "FreeBoosterBeforeWindow") game.Do("back");
  }
  for (int i = 0; i < 40; ++i) {
    game.Do("seconds 0.5");
    game.SkipGuides();
    if (game.Ask("scene")["scene"] == "level_GamePlay" && Top(game) == "GameWindow" &&
        !test::Has(game.Ask("windows"), "StartPropWindow"))
      return true;
  }
  return false;
}

// Waits for the victory screen, saying no to the after-game gift on the way.
bool ReachVictory(PopfallSession& game) {
  for (int i = 0; i < 80; ++i) {
    const std::string top = Top(game);
    if (top == "VictoryWindow") return true;
    if (top == "GiftBoxInGameToCoinWindow") game.Do("back");
    game.Do("seconds 0.2");
  }
  return false;
}

// The ladder's open tier for a video; returns the coins it paid.
int TakeLadderTier(PopfallSession& game) {
  const int gold = Gold(game);
  game.Ask("ads next paid");
  game.Do("tap-node ButtonGet");
  game.Do("seconds 1");
  return Gold(game) - gold;
}

TEST(RewardDaysScenario, TheLadderTheDailyBonusAndTheStreakShareTheDaysAndEachPaysOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 30, test::kFlamingoTaken), 0);  // the game's first run
  {
    auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
    prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
    prefs->SetString("zvk_KeyLastPrizeTime", "");
  }
  {
    PopfallSession game(Headless(save, "--seed 5"));  // a seed whose level 31 the bot wins
    game.Ask("clock set 2027-04-05T10:00:00");
    game.Do("seconds 7");
    ASSERT_EQ(Top(game), "FreeRewardWindow") << "the run's first map entry offers the ladder, not the bonus";
    EXPECT_EQ(TakeLadderTier(game), 250);
    BackTo(game, "MainWindow");

    game.Do("tap-node ButtonPlay");
    ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
    ASSERT_TRUE(StartFromPreview(game));
    ASSERT_EQ(PlayOut(game, true)["result"], "win");
    EXPECT_EQ(Int(game, "zvk_KeyPushLv_WinCount"), 1);
    ASSERT_TRUE(ReachVictory(game)) << game.Ask("windows");
    game.Do("seconds 1");
    game.Do("tap-node ButtonNext");

    // Back on the map the daily bonus comes; the ladder, offered once a run, does not.
    // The season pass may show what the win added first: closed on the way.
    for (int i = 0; i < 30 && Top(game) != "SevenDayPrizeWindow"; ++i) {
      if (Top(game) == "PassWindow" || Top(game) == "MultiItemGetWindow") game.Do("back");
      game.Do("seconds 0.5");
    }
    ASSERT_EQ(Top(game), "SevenDayPrizeWindow") << game.Ask("windows");
    game.Ask("ads next unavailable");
    game.Do("seconds 1.6");
    int gold = Gold(game);
    game.Do("tap-node ButtonClaim");
    game.Do("seconds 3");
    EXPECT_EQ(Gold(game), gold + 200);
    EXPECT_EQ(game.Ask("pref get zvk_KeyPrizeRateStatus")["value"], "1,0,0,0,0,0,0,");
    EXPECT_EQ(Top(game), "MultiItemGetWindow");
    game.Do("back");
    ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow", true, 30)) << game.Ask("windows");
    EXPECT_FALSE(test::Has(game.Ask("windows"), "FreeRewardWindow"));

    // The next level starts with the streak's bomb and loses it all.
    const int stock = game.Ask("player")["inventory"]["randomPosBomb"].get<int>();
    ASSERT_TRUE(StartFromPreview(game));
    EXPECT_EQ(Bombs(game.Ask("board")), 1);
    EXPECT_EQ(game.Ask("player")["inventory"]["randomPosBomb"].get<int>(), stock);
    ASSERT_EQ(PlayOut(game, false)["result"], "lose");
    EXPECT_EQ(Int(game, "zvk_KeyPushLv_WinCount"), 0);
    EXPECT_EQ(game.Finish(), 0);
  }
  // A week later: a fresh ladder on the first entry, the cycle's second day on the return.
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-04-12T09:00:00");
  game.Do("seconds 7");
  ASSERT_EQ(Top(game), "FreeRewardWindow");
  EXPECT_EQ(Int(game, "zvk_KeyProgress_FreeRewardManager"), 0);
  EXPECT_EQ(TakeLadderTier(game), 250);
  EXPECT_EQ(Int(game, "zvk_KeyProgress_FreeRewardManager"), 1);
  BackTo(game, "MainWindow");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  ASSERT_TRUE(StartFromPreview(game));
  EXPECT_EQ(Bombs(game.Ask("board")), 0) << "the streak ended with the loss";
  game.Do("back");
  game.Do("frames 2");
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  game.Do("tap-node ButtonClose");
  ASSERT_TRUE(test::WaitForTop(game, "SevenDayPrizeWindow", true, 15)) << game.Ask("windows");
  game.Do("seconds 1.6");
  game.Ask("ads next unavailable");
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  EXPECT_EQ(game.Ask("pref get zvk_KeyPrizeRateStatus")["value"], "1,1,0,0,0,0,0,");
  EXPECT_NEAR(game.Ask("player")["infiniteLifeSeconds"].get<int>(), 1800, 5);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
