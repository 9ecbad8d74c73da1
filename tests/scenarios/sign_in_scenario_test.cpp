// The daily bonus over scripted days: it pops from the second run, at level index 10 and on the
// run's second map entry; the back key never leaves it and a claim comes 1.5 s after it shows;
// a day's prize is paid once, doubled after a video, and a late completion pays nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/sqlite_preferences.hpp"
#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Active;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kWindow = "SevenDayPrizeWindow";
constexpr const char* kRates = "zvk_KeyPrizeRateStatus";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
json Inventory(PopfallSession& game) { return game.Ask("player")["inventory"]; }

// Leaves a level through its quit and comes back to the map: the run's second map entry.
void PlayAndQuit(PopfallSession& game) {
  game.Ask("level 11");
  game.SkipGuides();
  game.Do("back");
  game.Do("frames 2");
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 3");
}

void CloseRewards(PopfallSession& game) {
  for (int i = 0; i < 3 && Top(game) != "MainWindow"; ++i) {
    game.Do("back");
    game.Do("seconds 1");
  }
}

TEST(SignInScenario, ADayIsClaimedOnceAtOnceOrDoubledAndTheCycleGoesOnOverMissedDays) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10), 0);  // the first run of the game: no bonus
  {
    auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
    prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
    prefs->SetString("zvk_KeyLastPrizeTime", "");
  }
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-01T10:00:00");
    game.Do("seconds 6");
    EXPECT_NE(Top(game), kWindow) << "not on the run's first map entry";
    PlayAndQuit(game);
    ASSERT_TRUE(test::WaitForTop(game, kWindow));
    EXPECT_EQ(Pref(game, "zvk_KeyPopCount_SevenDayPrize"), 1);
    game.Do("tap-node ButtonClaim");
    game.Do("frames 2");
    EXPECT_EQ(Top(game), kWindow) << "the claim waits 1.5 s";
    game.Do("back");
    game.Do("seconds 0.2");
    EXPECT_EQ(Top(game), kWindow) << "the back key never leaves it";
    EXPECT_EQ(game.Finish(), 0);  // the player leaves the game without claiming
  }
  {
    // Later that day the map does not offer it again by itself; the home button does.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-01T11:00:00");
    game.Do("seconds 6");
    PlayAndQuit(game);
    game.Do("seconds 2");
    EXPECT_NE(Top(game), kWindow);
    game.Do("tap-node ButtonSign");
    ASSERT_TRUE(test::WaitForTop(game, kWindow));
    EXPECT_EQ(Pref(game, "zvk_KeyPopCount_SevenDayPrize"), 2);
    game.Ask("ads next unavailable");
    game.Do("seconds 1.6");
    const int gold = Inventory(game)["gold"].get<int>();
    game.Ask("events");
    game.Do("tap-node ButtonClaim");
    game.Do("seconds 1");
    EXPECT_EQ(Inventory(game)["gold"].get<int>(), gold + 200);
    EXPECT_EQ(Pref(game, kRates), "1,0,0,0,0,0,0,");
    EXPECT_EQ(Pref(game, "1_1ts_sign_ret"), 1);
    bool dailyBonus = false;
    const json events = game.Ask("events")["events"];
    for (const json& e : events)
      if (e.value("name", "") == "coin_gain")
        dailyBonus = dailyBonus || (e["properties"].value("source", "") == "dailybonus" && e["properties"].value("amount", 0) == 200);
    EXPECT_TRUE(dailyBonus) << events.dump();
    CloseRewards(game);
    EXPECT_FALSE(Active(game.Ask("tree MainWindow"), "Sign")) << "nothing more today";
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The next day with a video: the prize doubled, and a second completion pays nothing.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-02T09:00:00");
    game.Do("seconds 6");
    PlayAndQuit(game);
    ASSERT_TRUE(test::WaitForTop(game, kWindow));
    game.Do("seconds 1.5");
    game.Do("tap-node ButtonClaim");
    game.Do("seconds 0.5");
    ASSERT_TRUE(Active(game.Ask(std::string("tree ") + kWindow), "DoubleWidget"));
    game.Ask("ads next paid");
    game.Do("tap-node Image");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "MultiItemGetWindow");
    const json tree = game.Ask("tree MultiItemGetWindow");
    EXPECT_NE(tree.dump().find("60m"), std::string::npos) << "30 minutes twice over";
    const int lifeSeconds = game.Ask("player")["infiniteLifeSeconds"].get<int>();
    EXPECT_NEAR(lifeSeconds, 3600, 5);
    EXPECT_EQ(Pref(game, kRates), "1,2,0,0,0,0,0,");
    EXPECT_EQ(Pref(game, "zvk_KeyAdsCount_SevenDayManager"), 1);
    game.Ask("ads next paid");
    game.Ask("video signInPrizeDouble");
    game.Do("seconds 1");
    EXPECT_EQ(Pref(game, kRates), "1,2,0,0,0,0,0,");
    EXPECT_NEAR(game.Ask("player")["infiniteLifeSeconds"].get<int>(), lifeSeconds, 5);
    EXPECT_EQ(game.Finish(), 0);
  }
  // A week later: day 2 of the cycle, declined double, paid once.
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-09T12:00:00");
  game.Do("seconds 6");
  PlayAndQuit(game);
  ASSERT_TRUE(test::WaitForTop(game, kWindow));
  game.Do("seconds 1.5");
  const int hammers = Inventory(game)["hammer"].get<int>();
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 2");
  game.Do("tap-node ButtonNoThanks");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["hammer"].get<int>(), hammers + 2);
  EXPECT_EQ(Pref(game, kRates), "1,2,1,0,0,0,0,");
  EXPECT_EQ(Pref(game, "zvk_KeyTotalSignCount_SevenDayPrize"), 3);
  EXPECT_NE(Top(game), kWindow);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(SignInScenario, WithTheNoDoubleFeatureAReadyVideoIsNotOfferedAndTheClaimPaysAtOnce) {
  SaveDir save;
  std::filesystem::create_directories(save.Path());
  // The no-double feature for every player, in either region's table.
  const std::string table = json::array({{{"id", 2}, {"type", "open_num"}, {"min", 0}, {"max", 100000}}}).dump();
  std::ofstream(save.Path() + "/remote_config.json")
      << json{{"online_params", {{"global_featureInfo", table}, {"us_featureInfo", table}}}}.dump();
  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  {
    auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
    prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
    prefs->SetString("zvk_KeyLastPrizeTime", "");
  }
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-01T10:00:00");
  game.Do("seconds 6");
  PlayAndQuit(game);
  ASSERT_TRUE(test::WaitForTop(game, kWindow));
  // Today's cell is covered until it opens; the days after it stay covered.
  json tree = game.Ask(std::string("tree ") + kWindow);
  EXPECT_FALSE(Active(*test::FindNode(tree, "Day0"), "Tick"));
  EXPECT_TRUE(Active(*test::FindNode(tree, "Day3"), "Cover"));
  game.Ask("ads next paid");
  game.Do("seconds 1.6");
  const int gold = Inventory(game)["gold"].get<int>();
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 0.5");
  EXPECT_FALSE(Active(game.Ask(std::string("tree ") + kWindow), "DoubleWidget"));
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"].get<int>(), gold + 200);
  EXPECT_EQ(Pref(game, kRates), "1,0,0,0,0,0,0,");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
