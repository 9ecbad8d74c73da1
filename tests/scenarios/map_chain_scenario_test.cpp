// Coming back to the map as a player does: the arrival, then the feature pop-ups one at a time,
// and the next level's preview when nothing else is due.
#include <gtest/gtest.h>

#include <map>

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

// The home screen is on top and takes the back key: the map is not blocked.
void ExpectMapTakesInput(PopfallSession& game) {
  ASSERT_EQ(Top(game), "MainWindow");
  game.Do("back");
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), "ExitConfirmWindow");
}

bool WaitForBoard(PopfallSession& game) {
  for (int i = 0; i < 40; ++i) {
    if (game.Ask("scene")["scene"] == "level_GamePlay" && game.Ask("board").value("result", "") == "playing" &&
        Top(game) == "GameWindow")
      return true;
    game.Do("seconds 0.5");
  }
  return false;
}

// A pending update prize whose window the game does not have: its step must go on.
constexpr const char* kPendingUpdatePrize =
    "pref set zvk_KeyPrizeInfo_VersionUpdateManager {\"version_code\":1,\"goldNum\":100} string\n";

TEST(MapChainScenario, AWinPlaysTheArrivalAndTheChainAndEndsInTheNextLevelsPreview) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10, std::string(kPendingUpdatePrize) +
                                              "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ASSERT_EQ(Top(game), "MainWindow");
  EXPECT_EQ(game.Ask("pref get zvk_KeyHasEnter_FirstEnterMapManager")["value"], 1)
      << "a player with progress has entered before";
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(WaitForBoard(game));
  ASSERT_EQ(PlayOut(game, true)["result"], "win");
  ASSERT_TRUE(test::WaitForTop(game, "VictoryWindow", true, 40));
  game.Do("seconds 1");
  game.Do("tap-node ButtonNext");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow", true, 10)) << "the missing prize window was passed by";
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  const json tree = game.Ask("tree LevelPreviewWindow");
  EXPECT_NE(tree.dump().find("Level 12"), std::string::npos);
  // The preview closed, the map takes taps again.
  game.Do("back");
  game.Do("seconds 1");
  ExpectMapTakesInput(game);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MapChainScenario, AMissingChainWindowNeverLeavesTheMapBlocked) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3, kPendingUpdatePrize), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ExpectMapTakesInput(game);
  EXPECT_EQ(game.Finish(), 0);
}

// A payer at level index 20 on the day's second start: the day's gift and the shop's item pack are
// both due; they open one after the other, and nothing further opens on this return.
TEST(MapChainScenario, DuePopUpsOpenOneAtATimeAndTheMapUnblocksAfterThem) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20,
                               "pref set zvk_KeyUserTotalCash_PlayerDataManager 10 float\n"
                               "pref set zvk_KeyTotalLoginDays_FeatureAndStrategyManager 5\n"
                               // taken: it would end the chain on a later login day
                               "pref set zvk_KeyHasUnlock_FlamingoManager 1 int\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ASSERT_EQ(Top(game), "GiftPackageWindow");
  EXPECT_EQ(game.Ask("pref get _KeyAppOpenCount_TimeLimitPackPopManager")["value"], 0)
      << "the gift resets the time-limited pack's count";
  game.Do("back");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "ShopPackWindow");
  EXPECT_EQ(game.Ask("pref get _KeyLastLevelId_ShopPackPopManager")["value"], 20);
  game.Do("back");
  game.Do("seconds 1");
  ExpectMapTakesInput(game);
  EXPECT_EQ(game.Finish(), 0);
}

// Coins won on bonus levels since the last map entry (30, and 20 more from their videos) are
// credited by the chain's bonus-level step, shown once, and reported by source.
TEST(MapChainScenario, BonusLevelCoinsAreCreditedShownAndReportedOnTheWayBack) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10,
                               "pref set zvk_KeyGoldNum_GoldLevelManager 30\n"
                               "pref set zvk_KeyGoldNum_Ads_GoldLevelManager 20\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("frames 1");
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  game.Do("seconds 5");
  ASSERT_EQ(Top(game), "MultiItemGetWindow");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 50);
  EXPECT_EQ(game.Ask("pref get zvk_KeyGoldNum_GoldLevelManager")["value"], 0);
  EXPECT_EQ(game.Ask("pref get zvk_KeyGoldNum_Ads_GoldLevelManager")["value"], 0);
  std::map<std::string, int> gains;
  const json events = game.Ask("events")["events"];
  for (const json& e : events)
    if (e.value("name", "") == "coin_gain")
      gains[e["properties"].value("source", "")] += e["properties"].value("amount", 0);
  EXPECT_EQ(gains, (std::map<std::string, int>{{"ad_bounslevel", 20}, {"bonusLevel", 30}})) << events.dump();
  game.Do("back");
  game.Do("seconds 3");  // the coins fly to the top bar
  ExpectMapTakesInput(game);
  EXPECT_EQ(game.Finish(), 0);
}

// The gift-box gate's daily reset reads the wall clock: a clock set back changes nothing, the next
// calendar day resets, and the date is kept in one format whatever the device language.
TEST(MapChainScenario, TheGiftBoxDailyResetFollowsTheClockForwardOnly) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2026-06-10T10:00:00Z");
  game.Do("seconds 5");
  const std::string first = game.Ask("pref get zvk_KeyLastResetTime_GiftBoxLv")["value"];
  EXPECT_EQ(first.substr(0, 17), "2026-06-10T10:00:") << first;
  auto returnToMap = [&] {
    game.Do("seconds 2");  // the arrival holds the map
    game.Do("tap-node ButtonPlay");
    ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
    game.Do("seconds 0.5");
    game.Do("tap-node ButtonPlay");
    ASSERT_TRUE(WaitForBoard(game));
    ASSERT_EQ(PlayOut(game, false, 200)["result"], "lose");
    ASSERT_TRUE(test::WaitForTop(game, "FailWindow", true, 10));
    game.Do("tap-node ButtonClose");  // the fail screen's way back to the map
    for (int i = 0; i < 60 && !(game.Ask("scene")["scene"] == "level_Main" && Top(game) == "MainWindow"); ++i)
      game.Do("seconds 0.5");
  };
  game.Ask("clock set 2026-06-01T10:00:00Z");
  returnToMap();
  EXPECT_EQ(game.Ask("pref get zvk_KeyLastResetTime_GiftBoxLv")["value"], first) << "clock set back";
  game.Ask("language ja");
  game.Ask("clock set 2026-06-11T09:00:00Z");
  returnToMap();
  const std::string next = game.Ask("pref get zvk_KeyLastResetTime_GiftBoxLv")["value"];
  EXPECT_EQ(next.substr(0, 11), "2026-06-11T") << next;
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The map's level gift box: its daily claim limit is 0, so it never pops for a player; with the
// limit raised it is the chain's first pop-up, its video pays 250 coins once (a claim counted),
// and closing the coin pop-up goes on with the chain. Its gate holds the rest of the day.
TEST(MapChainScenario, TheLevelGiftBoxPaysItsCoinsOnceItsGateIsLifted) {
  for (bool lifted : {false, true}) {
    SaveDir save;
    ASSERT_EQ(test::SetUpProfile(save, 40, std::string("pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n") +
                                               (lifted ? "pref set popfall_GiftBoxLvDailyLimit 1\n" : "")),
              0);
    PopfallSession game(Headless(save));
    game.Do("seconds 5");
    if (!lifted) {
      EXPECT_NE(Top(game), "GiftBox_Lv_Window");
      EXPECT_EQ(game.Finish(), 0);
      continue;
    }
    ASSERT_EQ(Top(game), "GiftBox_Lv_Window");
    const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
    game.Ask("ads next paid");
    game.Do("tap-node ButtonGet");
    ASSERT_TRUE(test::WaitForTop(game, "ItemGetWindow"));
    EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 250);
    EXPECT_EQ(game.Ask("pref get zvk_KeyCount_GiftBoxLv")["value"], 1);
    EXPECT_FALSE(test::Has(game.Ask("windows"), "GiftBox_Lv_Window"));
    game.Do("back");
    game.Do("seconds 3");
    EXPECT_NE(Top(game), "ItemGetWindow");
    // A late second payout finds no offer waiting.
    game.Ask("video giftBox_Lv returnmain");
    game.Do("seconds 2");
    EXPECT_EQ(game.Ask("pref get zvk_KeyCount_GiftBoxLv")["value"], 1);
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
