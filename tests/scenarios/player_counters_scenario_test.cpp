// The player's counters and reports as the running game keeps them: videos, a purchase, a lost
// and a won level and ten minutes of play, read back from the saves and analytics.jsonl.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PlayOut;
using test::PopfallSession;
using test::SaveDir;

std::vector<json> AnalyticsFile(const SaveDir& save) {
  std::vector<json> out;
  std::ifstream in(std::filesystem::path(save.Path()) / "analytics.jsonl");
  for (std::string line; std::getline(in, line);)
    if (auto j = json::parse(line, nullptr, false); j.is_object()) out.push_back(j);
  return out;
}

int Count(const std::vector<json>& events, const std::string& channel, const std::string& name) {
  return int(std::count_if(events.begin(), events.end(), [&](const json& e) {
    return e.value("channel", "") == channel && e.value("name", "") == name;
  }));
}

bool Called(const json& calls, const std::string& method) {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const json& c) { return c.value("call", "").ends_with("." + method); });
}

TEST(PlayerCountersScenario, VideosAPurchaseLevelsAndPlayTimeAreSavedAndReported) {
  SaveDir save;
  json native = json::array();
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 2");  // a fresh profile starts in level 1
    ASSERT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(game.Ask("video freeCoin_ShopUI")["pending"], false);
      game.Do("frames 2");
    }
    ASSERT_EQ(game.Ask("buy 1")["pending"], false);
    game.Do("frames 2");
    ASSERT_EQ(PlayOut(game, false)["result"], "lose");
    game.Do("seconds 5");
    ASSERT_EQ(game.Ask("level 1")["started"], true);
    ASSERT_EQ(PlayOut(game, true)["result"], "win");
    game.Do("seconds 5");
    game.Do("tap-node ButtonNext");  // on to level 2 behind the curtain
    game.Do("seconds 4");
    ASSERT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
    game.Do("seconds 600");
    native = game.Ask("native");
    ASSERT_EQ(game.Finish(), 0);
  }

  // The saves, read by a new run.
  auto saved = test::RunPopfall(Headless(save),
                                "pref get zvk_KeyRewardedNum_FeatureAndStrategyManager\n"
                                "pref get zvk_KeyPassLv_TotalNum_FeatureAndStrategyManager\n"
                                "pref get zvk_KeyPassLv_Today_FeatureAndStrategyManager\n"
                                "pref get zvk_KeyFailStreak_FeatureAndStrategyManager\n"
                                "pref get zvk_KeyTotal_PlayTime_FeatureAndStrategyManager\n"
                                "pref get zvk_KeyToday_PlayTime_FeatureAndStrategyManager\n"
                                "pref get zvk_KeyPayCount_PlayerDataManager\n"
                                "pref get zvk_KeyCoinsGot_FeatureAndStrategyManager\n");
  ASSERT_EQ(saved.status, 0) << saved.err;
  auto prefs = saved.Json();
  ASSERT_EQ(prefs.size(), 8u) << saved.out;
  EXPECT_EQ(prefs[0]["value"], 2) << "videos watched";
  EXPECT_EQ(prefs[1]["value"], 1) << "levels passed";
  EXPECT_EQ(prefs[2]["value"], 1) << "levels passed today";
  EXPECT_EQ(prefs[3]["value"], 1) << "fail streak";
  EXPECT_GE(prefs[4]["value"].get<double>(), 10.0) << "minutes played";
  EXPECT_GE(prefs[5]["value"].get<double>(), 10.0) << "minutes played today";
  EXPECT_EQ(prefs[6]["value"], 1) << "purchases";
  EXPECT_GT(prefs[7]["value"].get<int>(), 0) << "coins got";

  auto events = AnalyticsFile(save);
  // The strategy model's marks, each as an attribution and a design event.
  for (const char* name : {"RV_watched_2", "Session_time_5", "Session_time_10"}) {
    EXPECT_EQ(Count(events, "attribution", name), 1) << name;
    EXPECT_EQ(Count(events, "design", name), 1) << name;
  }
  EXPECT_EQ(Count(events, "design", "Session_time_20"), 0);
  // The purchase: its milestones, the verified order and the pay event.
  for (const char* name : {"t_2_150_coin_iap_pay_199", "t_1_allx1ts_iap_pay", "t_2_all_iap_pay",
                           "t_2_nopayer_buy150conis_iap_pay", "t_2_2_all_iap_pay"})
    EXPECT_EQ(Count(events, "design", name), 1) << name;
  auto pay = std::find_if(events.begin(), events.end(),
                          [](const json& e) { return e.value("channel", "") == "tracking" && e.value("name", "") == "pay"; });
  ASSERT_NE(pay, events.end());
  EXPECT_EQ((*pay)["properties"]["buy_type"], "com.popfall.game.coins150.199");
  EXPECT_EQ((*pay)["properties"]["pay_amount"].get<double>(), 1.99);
  // Coins from the videos and the purchase as resource events; economy events inside level 1
  // carry its number, not the player's level index 0.
  int coinSources = 0;
  for (const json& e : events)
    if (e.value("channel", "") == "resource" && e["currency"] == "coin" && e["flow"] == 1) ++coinSources;
  EXPECT_EQ(coinSources, 3);
  auto gain = std::find_if(events.begin(), events.end(), [](const json& e) {
    return e.value("name", "") == "coin_gain" && e["properties"]["source"] == "ad";
  });
  ASSERT_NE(gain, events.end());
  EXPECT_EQ((*gain)["properties"]["current_level"], 1);

  // What the phone's side was told.
  for (const char* method : {"SetGoldNum", "SetTotalCash", "SetLevelResult", "SetLoginDays"})
    EXPECT_TRUE(Called(native, method)) << method << " in " << native.dump();
}

TEST(PlayerCountersScenario, AVideoStillShowingWhenItsSceneEndsPaysNothing) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  int gold = game.Ask("player")["inventory"]["gold"];
  game.Ask("ads next pending");
  ASSERT_EQ(game.Ask("video freeCoin_ShopUI")["pending"], true);
  ASSERT_EQ(game.Ask("level 1")["started"], true);  // the level restarts through the scene switch
  game.Ask("callback PlayVideoComplete true");
  game.Do("frames 2");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], gold);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
