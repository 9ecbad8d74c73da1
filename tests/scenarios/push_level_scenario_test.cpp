// The push-level events behind the seasonal gate: a day's series run of wins in a row that a lost
// level breaks until its target, and the Mother's Day track whose reached step must be claimed.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kSeriesDay = "--clock 2023-12-12T10:00:00Z";
constexpr const char* kTrackDay = "--clock 2020-08-05T10:00:00Z";
constexpr const char* kProgress = "qmr_KeyProgress_SeriesPushLvManager";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }

// Waits for `window` on top, closing the map's other pop-ups on the way.
bool WaitFor(PopfallSession& game, const std::string& window, double seconds = 15) {
  for (int i = 0; i < int(seconds * 2); ++i) {
    const std::string top = Top(game);
    if (top == window) return true;
    if (top != "MainWindow" && top != "GameWindow" && top.find("PushLv") == std::string::npos) game.Do("back");
    game.Do("seconds 0.5");
  }
  return Top(game) == window;
}

bool Shows(PopfallSession& game, const std::string& window, const std::string& node) {
  return test::Active(game.Ask("tree " + window), node);
}

int ShowEvents(PopfallSession& game, const std::string& name) {
  int n = 0;
  const json reply = game.Ask("events " + name);
  for (const json& e : reply.value("events", json::array())) n += e.value("name", "") == name;
  return n;
}

TEST(PushLevelScenario, ASeriesRunFallsBackOnALostLevelUntilItsPrizeIsWon) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 12, "gate open seasonal\n"), 0);
  {
    // The day's first map entry opens the run and shows its tree.
    PopfallSession game(Headless(save, kSeriesDay));
    ASSERT_TRUE(WaitFor(game, "SeriesPushLvWindow")) << game.Ask("windows");
    EXPECT_EQ(Pref(game, "qmr_KeyOpenStatus_SeriesPushLvManager_20231128"), "vkt_SeriesPushLv_2023_12_12,");
    EXPECT_EQ(Pref(game, "qmr_KeyPopCount_SeriesPushLvManager"), 1) << "counted by the map, not again by the window";
    EXPECT_EQ(ShowEvents(game, "without_fail_act_show"), 1);
    EXPECT_TRUE(Shows(game, "SeriesPushLvWindow", "ButtonContinue"));
    EXPECT_FALSE(Shows(game, "SeriesPushLvWindow", "ButtonClaim"));
    game.Ask("pref set " + std::string(kProgress) + " 24");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The game stops inside a level: the next start counts that level as lost.
    PopfallSession game(Headless(save, "--clock 2023-12-12T10:30:00Z"));
    game.Do("seconds 6");
    ASSERT_EQ(game.Ask("level 13")["started"], true);
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Headless(save, "--clock 2023-12-12T10:40:00Z"));
    game.Do("seconds 2");
    EXPECT_EQ(Pref(game, kProgress), 0);
    game.Ask("pref set " + std::string(kProgress) + " 24");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // Leaving a level now would cost the run: the quit confirmation says so, and the quit does.
    PopfallSession game(Headless(save, "--clock 2023-12-12T11:00:00Z"));
    game.Do("seconds 6");
    ASSERT_EQ(game.Ask("level 13")["started"], true);
    game.SkipGuides();
    game.Do("back");
    game.Do("frames 2");
    ASSERT_EQ(Top(game), "QuitConfirmWindow");
    const json quit = game.Ask("tree QuitConfirmWindow");
    EXPECT_TRUE(test::Active(quit, "SeriesPushLv"));
    EXPECT_FALSE(test::Active(quit, "SeriesPushLv_NewYear"));
    EXPECT_EQ(test::FindNode(quit, "Text_Series_Num")->value("text", ""), "24");
    game.Do("tap-node ButtonQuit");
    game.Do("seconds 1");
    EXPECT_EQ(Pref(game, kProgress), 0);
    game.Ask("pref set " + std::string(kProgress) + " 24");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Headless(save, "--clock 2023-12-12T11:30:00Z"));
    game.Do("seconds 6");
    ASSERT_EQ(game.Ask("level 13")["started"], true);
    game.SkipGuides();
    EXPECT_EQ(test::PlayOut(game, false, 300)["result"], "lose");
    game.Do("seconds 1");
    EXPECT_EQ(Pref(game, kProgress), 0);
    game.Ask("pref set " + std::string(kProgress) + " 25");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, "--clock 2023-12-12T12:00:00Z"));
  // A finished run shows its prize at every map entry until it is claimed; it must be claimed.
  ASSERT_TRUE(WaitFor(game, "SeriesPushLvWindow")) << game.Ask("windows");
  game.Do("seconds 1");
  EXPECT_TRUE(Shows(game, "SeriesPushLvWindow", "ButtonClaim"));
  EXPECT_FALSE(Shows(game, "SeriesPushLvWindow", "ButtonClose"));
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "SeriesPushLvWindow") << "the back key waits for the claim";
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  game.Ask("events");
  game.Do("tap-node ButtonClaim");
  game.Do("frames 2");
  EXPECT_EQ(Pref(game, "qmr_KeyHasGetPrizeCount_SeriesPushLvManager"), 1);
  EXPECT_EQ(Pref(game, "qmr_KeyCompleteTimes_SeriesPushLvManager_20231128"), 1);
  EXPECT_EQ(ShowEvents(game, "without_fail_act_finish"), 1);
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 1000);
  EXPECT_TRUE(test::WaitForTop(game, "MultiItemGetWindow"));
  // From the target on a lost level keeps the run.
  game.Do("seconds 1");
  game.Do("back");
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 13")["started"], true);
  game.SkipGuides();
  EXPECT_EQ(test::PlayOut(game, false, 300)["result"], "lose");
  game.Do("seconds 1");
  EXPECT_EQ(Pref(game, kProgress), 25);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PushLevelScenario, AReachedStepOfTheTrackMustBeClaimedAndIsClaimedOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 103, "gate open seasonal\n"), 0);
  {
    PopfallSession game(Headless(save, kTrackDay));
    ASSERT_TRUE(WaitFor(game, "MotherDayPushLvWindow")) << game.Ask("windows");
    EXPECT_EQ(Pref(game, "zvk_KeyStartLv_MotherDayPushLvManager"), 103);
    EXPECT_TRUE(Shows(game, "MotherDayPushLvWindow", "ButtonContinue"));
    // The track started 100: the first step, three levels on, is reached.
    game.Ask("pref set zvk_KeyStartLv_MotherDayPushLvManager 100");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, "--clock 2020-08-05T11:00:00Z"));
  ASSERT_TRUE(WaitFor(game, "MotherDayPushLvWindow")) << game.Ask("windows");
  game.Do("seconds 1");
  const json track = game.Ask("tree MotherDayPushLvWindow");
  EXPECT_TRUE(test::Active(track, "ButtonClaim"));
  for (const char* hidden : {"ButtonClose", "ButtonPlay", "ButtonContinue"}) EXPECT_FALSE(test::Active(track, hidden)) << hidden;
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "MotherDayPushLvWindow") << "the back key waits for the claim";
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  game.Do("tap-node ButtonClaim");
  game.Do("frames 2");
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrizeCount_MotherDayPushLvManager"), 1);
  // A video ready: the claimed hour of lives can bring 20 coins more.
  game.Do("seconds 3");
  ASSERT_TRUE(Shows(game, "MotherDayPushLvWindow", "AdsWidget"));
  game.Ask("ads next paid");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 2");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 20);
  EXPECT_TRUE(test::WaitForTop(game, "MultiItemGetWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
