// A won level played through the driver: the bonus, the victory screen, the next level behind
// the curtain; the win kept when the game is killed during the bonus; the level chest.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Has;
using test::Headless;
using test::PlayUntilBonus;
using test::PopfallSession;
using test::SaveDir;

TEST(VictoryScenario, AWonLevelPlaysTheBonusThenTheVictoryAndGoesOnToTheNextLevel) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  ASSERT_TRUE(PlayUntilBonus(game));
  const json atBonus = game.Ask("board");
  const int movesLeft = atBonus["moves_allowed"].get<int>() - atBonus["moves_used"].get<int>();
  ASSERT_GT(movesLeft, 0) << "the bonus needs moves to turn into missiles";
  EXPECT_EQ(game.Ask("pref get zvk_KeyPlayerInGame_PlayerDataManager")["value"], 0) << "saved at the last goal";
  EXPECT_EQ(game.Ask("player")["currentLevel"], 1);
  game.Do("back");  // inert during the bonus
  EXPECT_TRUE(Has(game.Ask("windows"), "EndRocketWindow"));
  game.Do("seconds 25");
  json windows = game.Ask("windows");
  EXPECT_FALSE(Has(windows, "EndRocketWindow"));
  ASSERT_TRUE(Has(windows, "VictoryWindow")) << windows;
  // The way to the next pet: the little panda joins at level 30.
  const json victory = game.Ask("tree VictoryWindow");
  EXPECT_TRUE(test::Active(victory, "PetUnlockWidget"));
  EXPECT_TRUE(test::Active(victory, "PetIcon_8"));
  const json* panel = test::FindNode(victory, "PetUnlockWidget");
  ASSERT_NE(panel, nullptr);
  const json* progress = test::FindNode(*panel, "TextProgress");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->value("text", ""), "2/30");
  json board = game.Ask("board");
  EXPECT_EQ(board["result"], "win");
  EXPECT_EQ(board["moves_allowed"], board["moves_used"]) << "every move left became a missile";

  json success = game.Ask("events level_success")["events"];
  ASSERT_FALSE(success.empty());
  const json& p = success.back().contains("properties") ? success.back()["properties"] : success.back();
  EXPECT_EQ(p.value("level_id", 0), 1) << success.back();
  EXPECT_EQ(p.value("level_sort", ""), "main");
  // The moves the bonus opened with, not what its missiles left over.
  EXPECT_EQ(p.value("remain_step", -1), movesLeft) << p;
  EXPECT_EQ(p.value("is_small_win", -1), movesLeft < 5 ? 1 : 0) << p;
  // The first session's and first day's pass of level 1, once each.
  EXPECT_EQ(game.Ask("pref get key_first_open_pass_level_1")["value"], 1);
  EXPECT_EQ(game.Ask("pref get key_first_day_pass_level_1")["value"], 1);
  EXPECT_EQ(game.Ask("pref get zvk_KeyTriggerCount_InsertScreenAdsManager")["value"], 1)
      << "a win counts towards the next interstitial";

  game.Do("back");  // inert on the victory screen too
  EXPECT_TRUE(Has(game.Ask("windows"), "VictoryWindow"));
  game.Do("tap-node ButtonNext");
  game.Do("seconds 4");
  EXPECT_EQ(game.Ask("scene")["scene"], "level_GamePlay") << "the first levels follow behind the curtain";
  EXPECT_FALSE(Has(game.Ask("windows"), "VictoryWindow"));
  EXPECT_EQ(game.Ask("board")["result"], "playing");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(VictoryScenario, KillingTheGameDuringTheBonusKeepsTheWin) {
  SaveDir save;
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 2");
    ASSERT_TRUE(PlayUntilBonus(game));
    game.Do("seconds 0.5");
    game.Kill();
    game.Finish();
  }
  auto restart = test::RunPopfall(Headless(save), "seconds 5\nplayer\n");
  ASSERT_EQ(restart.status, 0) << restart.err;
  json player = restart.Json().back();
  EXPECT_EQ(player["currentLevel"], 1);
  EXPECT_GE(player["totalStars"].get<int>(), 1);
  EXPECT_EQ(player["lives"], 5) << "a won level costs no life, killed or not";
}

// A profile that has passed its first levels with one star each.
void OneStarProfile(const SaveDir& save, int levels = 10) {
  std::string stars = "1";
  for (int i = 1; i < levels; ++i) stars += ",1";
  ASSERT_EQ(test::RunPopfall(Headless(save), "seconds 2\npref set zvkland_KeyGameProgress_ProgressManager " + stars +
                                                 "\n").status,
            0);
}

int FirstLevelStars(const json& pref) {
  const std::string list = pref.value("value", "");
  return list.empty() ? 0 : std::stoi(list.substr(0, list.find(',')));
}

TEST(VictoryScenario, ReplayCoinsAndStarsSurviveAKillDuringTheBonus) {
  SaveDir save;
  OneStarProfile(save);
  int goldBefore = 0;
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 3");
    goldBefore = game.Ask("player")["inventory"]["gold"];
    ASSERT_EQ(game.Ask("level 1")["started"], true);
    ASSERT_TRUE(PlayUntilBonus(game));
    game.Kill();
    game.Finish();
  }
  auto restart = test::RunPopfall(Headless(save), "seconds 3\nplayer\npref get zvkland_KeyGameProgress_ProgressManager\n");
  ASSERT_EQ(restart.status, 0) << restart.err;
  auto out = restart.Json();
  ASSERT_EQ(out.size(), 2u) << restart.out;
  const int stars = FirstLevelStars(out[1]);
  ASSERT_GE(stars, 1);
  // A replay pays 20 coins for each star over the level's earlier best.
  EXPECT_EQ(out[0]["inventory"]["gold"].get<int>() - goldBefore, 20 * (stars - 1)) << out[1];
  EXPECT_EQ(out[0]["currentLevel"], 10);
}

// Plays a level from the map to its victory screen and taps its button.
void WinAndContinue(PopfallSession& game, int level) {
  game.Do("seconds 3");
  ASSERT_EQ(game.Ask("level " + std::to_string(level))["started"], true);
  ASSERT_TRUE(PlayUntilBonus(game));
  game.Do("seconds 25");
  ASSERT_TRUE(Has(game.Ask("windows"), "VictoryWindow"));
  game.Do("tap-node ButtonNext");
  game.Do("seconds 4");
}

TEST(VictoryScenario, PastTheFirstLevelsTheVictoryReturnsToTheMap) {
  SaveDir save;
  OneStarProfile(save);
  PopfallSession game(Headless(save));
  ASSERT_NO_FATAL_FAILURE(WinAndContinue(game, 1));
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  // A replay is no first win: the map opens no preview by itself.
  EXPECT_FALSE(Has(game.Ask("windows"), "LevelPreviewWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(VictoryScenario, TheFirstWinOfLevel8ReturnsToTheMapWhereTheNextLevelsPreviewOpens) {
  SaveDir save;
  OneStarProfile(save, 7);
  PopfallSession game(Headless(save));
  ASSERT_NO_FATAL_FAILURE(WinAndContinue(game, 8));
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  // The season pass opens with this win: its stars fly in first, and a row they complete is
  // claimed and the pass shown before the preview.
  for (int i = 0; i < 6 && !Has(game.Ask("windows"), "LevelPreviewWindow"); ++i) {
    const std::string top = test::TopWindow(game.Ask("windows")["windows"]);
    if (top == "MultiItemGetWindow" || top == "PassWindow") game.Do("back");
    game.Do("seconds 1.5");
  }
  EXPECT_TRUE(Has(game.Ask("windows"), "LevelPreviewWindow"));
  EXPECT_EQ(game.Ask("player")["currentLevel"], 8);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(VictoryScenario, TheLevelChestPaysItsDrawOnceAndItsVideoOnlyOnce) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  const json before = game.Ask("player")["inventory"];
  game.Ask("ads next pending");
  game.Do("open LevelChestWindow");
  game.Do("seconds 5");
  game.Do("back");  // inert
  ASSERT_TRUE(Has(game.Ask("windows"), "LevelChestWindow"));
  game.Do("tap-node ButtonAds");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery pays nothing more
  game.Do("seconds 0.1");
  const json afterVideo = game.Ask("player")["inventory"];
  const int firstCoins = afterVideo["gold"].get<int>() - before["gold"].get<int>();
  EXPECT_TRUE(firstCoins == 50 || firstCoins == 80 || firstCoins == 100 || firstCoins == 120) << firstCoins;
  EXPECT_EQ(game.Ask("pref get zvk_KeyHasGetProgressPrize_PlayerDataManager")["value"], 9);
  game.Do("seconds 5");  // the second chest and its items
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  const json after = game.Ask("player")["inventory"];
  const int secondCoins = after["gold"].get<int>() - afterVideo["gold"].get<int>();
  // The second draw follows the next milestone (29), still the first tier.
  EXPECT_TRUE(secondCoins == 50 || secondCoins == 80 || secondCoins == 100 || secondCoins == 120) << secondCoins;
  auto boosters = [](const json& j) {
    return j["randomPosRocket"].get<int>() + j["randomPosBomb"].get<int>() + j["randomPosBall"].get<int>();
  };
  EXPECT_EQ(boosters(after), boosters(before) + 2);
  int food = 0;
  for (const char* key : {"zvk_KeyPopcornNum_PetHappyManager", "zvk_KeyMilkNum_PetHappyManager", "zvk_KeyCakeNum_PetHappyManager"}) {
    const json v = game.Ask(std::string("pref get ") + key)["value"];
    food += v.is_number() ? v.get<int>() : 1;  // a new player owns one of each
  }
  EXPECT_EQ(food, 3 + 2) << "one pet food a draw";
  EXPECT_EQ(game.Ask("pref get zvk_KeyHasGetProgressPrize_PlayerDataManager")["value"], 9) << "moved once";
  EXPECT_FALSE(Has(game.Ask("windows"), "LevelChestWindow"));
  // A late payout after the chest has gone pays nothing.
  game.Ask("ads next paid");
  game.Ask("video levelChestAds leveldouble");
  game.Do("seconds 1");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], after["gold"]);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
