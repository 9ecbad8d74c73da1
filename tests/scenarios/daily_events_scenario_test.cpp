// The day task and the weekend keys over scripted days: the first start waiting for tomorrow,
// a won level's count on the victory screen and its flight into the home button, the claim with
// and without the video, and a weekend of keys paying 5000 coins.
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

constexpr const char* kTaskWindow = "EveryDayActivityWindow";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
// Returns -99 when the stored value is missing or not a number, so an unset key can't be mistaken
// for a real 0, which is a valid task id on Mondays.
int Int(PopfallSession& game, const std::string& key) {
  const json v = Pref(game, key);
  return v.is_number() ? v.get<int>() : -99;
}
int Gold(PopfallSession& game) { return game.Ask("player")["inventory"]["gold"].get<int>(); }
// Counts coin_gain events with exactly this source and amount. The name is tested first because
// `e` is const: `["properties"]` needs the key to exist, and only coin_gain events are asked for
// it.
int CoinGains(const json& events, const std::string& source, int amount) {
  int n = 0;
  for (const json& e : events)
    if (e.value("name", "") == "coin_gain" && e["properties"].value("source", "") == source &&
        e["properties"].value("amount", 0) == amount)
      ++n;
  return n;
}
// Key("CurrentID") gives "zvk_KeyCurrentID_EveryDayActivityManager".
std::string Key(const char* field) { return std::string("zvk_Key") + field + "_EveryDayActivityManager"; }

// Closes the map's other pop-ups (the free reward's ladder, the shop's offers) until `window`
// is on top; false when it never came.
bool ReachTop(PopfallSession& game, const std::string& window) {
  // Up to sixteen looks, a game second apart, with at most one window dismissed between two looks.
  for (int i = 0; i < 16; ++i) {
    const std::string top = Top(game);
    if (top == window) return true;
    // This window is left by its own close button and other pop-ups by the back key. On the map,
    // or with no window up, nothing is pressed and the loop just waits.
    if (top == "FreeRewardWindow") game.Do("tap-node ButtonClose");
    else if (top != "MainWindow" && !top.empty()) game.Do("back");
    game.Do("seconds 1");
  }
  return false;
}
// The result of ReachTop is dropped, so a map that never came up can only show in the caller's
// later checks.
void ToHome(PopfallSession& game) { ReachTop(game, "MainWindow"); }

// Back on the map after the victory screen.
void LeaveVictory(PopfallSession& game) {
  game.Do("tap-node ButtonNext");
  // Stops as soon as the map scene is seen instead of waiting a fixed time, because callers next
  // look for a collect window that is gone again within seconds.
  for (int i = 0; i < 8 && game.Ask("scene")["scene"] != "level_Main"; ++i) game.Do("seconds 1");
}

TEST(DailyEventsScenario, AFirstStartWaitsForTomorrowsTask) {
  SaveDir save;
  {
    // A brand-new player starts in the first level: the day's end is written all the same.
    PopfallSession game(Headless(save, "--clock 2027-03-01T14:00:00Z"));
    game.Do("seconds 2");
    // Nine seconds past the next midnight. The two later starts lie on either side of it: 23:59:00
    // is 69 seconds early, 00:00:10 is one second late.
    EXPECT_EQ(Pref(game, Key("ActivityEndTime")), "2027-03-02T00:00:09Z");
    std::string stars = "3";
    // One "3" and 29 more make thirty entries, written before the run finishes so that the next
    // start finds them.
    for (int i = 1; i < 30; ++i) stars += ",3";
    game.Ask("pref set zvkland_KeyGameProgress_ProgressManager " + stars);
    game.Ask("pref set zvk_KeyPlayerInGame_PlayerDataManager 0");
    EXPECT_EQ(game.Finish(), 0);
  }
  // Both starts share one save, so the early one must come first and leave the task unset for the
  // late one.
  for (const auto& [clock, id] : {std::pair{"2027-03-01T23:59:00Z", -1}, std::pair{"2027-03-02T00:00:10Z", 1}}) {
    PopfallSession game(Headless(save, std::string("--clock ") + clock));
    game.Do("seconds 6");
    // The -1 in the table means no task yet, which Int reports as -99. Ids count from Monday as 0,
    // so Tuesday 2 March gives 1.
    EXPECT_EQ(Int(game, Key("CurrentID")), id == -1 ? -99 : id) << clock;
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(DailyEventsScenario, AWonNewLevelCountsItsRocketsOnTheVictoryScreenAndFliesThemHome) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 45), 0);
  PopfallSession game(Headless(save, "--clock 2027-03-08T10:00:00Z"));  // a Monday: rockets
  game.Do("seconds 6");
  ASSERT_EQ(Int(game, Key("CurrentID")), 0);
  ToHome(game);
  // The profile was set up with 45 levels, so 46 is the next new one.
  ASSERT_EQ(game.Ask("level 46")["started"], true);
  ASSERT_EQ(test::PlayOut(game, true)["result"], "win");
  // The end bonus and the after-game gift, then the victory screen counts up.
  ASSERT_TRUE(ReachTop(game, "VictoryWindow")) << game.Ask("windows").dump();
  game.Do("seconds 2");
  const int progress = Int(game, Key("CurrentProgress"));
  ASSERT_GT(progress, 0) << "the largest groups made rockets";
  const json victory = game.Ask("tree VictoryWindow");
  ASSERT_TRUE(test::Active(victory, "EveryDayProgressWidget"));
  // The search starts at the widget, so a TextProgress elsewhere in the victory window can't be
  // picked up instead.
  const json* text = test::FindNode(*test::FindNode(victory, "EveryDayProgressWidget"), "TextProgress");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->value("text", ""), std::to_string(progress) + "/25") << "counted up to the committed count";

  LeaveVictory(game);
  ASSERT_TRUE(test::WaitForTop(game, "EveryDayCollectWindow", true, 3));
  game.Do("seconds 0.6");
  ASSERT_TRUE(test::WaitForTop(game, "EveryDayCollectWindow", false, 4));
  // Shown once: replaying an old level adds nothing and flies nothing.
  ToHome(game);
  ASSERT_EQ(game.Ask("level 30")["started"], true);
  // The outcome doesn't matter here: won or lost, level 30 is an old level and the count must stay
  // as it was.
  test::PlayOut(game, true);
  EXPECT_EQ(Int(game, Key("CurrentProgress")), progress);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(DailyEventsScenario, AThursdayClaimPaysThePrizesAndTheVideoItsCoinsOnce) {
  SaveDir save;
  // Thursday's task, id 3, with progress made and no prize taken. Its end time lies after the
  // 10:00 clock of both runs, so the task is still open when they start.
  const std::string day = "pref set " + Key("CurrentID") + " 3\npref set " + Key("CurrentProgress") + " 5\npref set " +
                          Key("HasGetPrizeCount") + " 0\npref set " + Key("ActivityEndTime") +
                          " 2027-03-05T00:00:09Z string\n";
  ASSERT_EQ(test::SetUpProfile(save, 30, day), 0);
  {
    // No video: the claim goes straight to the reward pop-up.
    PopfallSession game(Headless(save, "--clock 2027-03-04T10:00:00Z"));
    game.Ask("ads next unavailable");
    ASSERT_TRUE(ReachTop(game, kTaskWindow));
    game.Do("seconds 1");
    game.Do("tap-node ButtonClaim");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "MultiItemGetWindow");
    EXPECT_EQ(Int(game, Key("HasGetPrizeCount")), 2);
    EXPECT_EQ(game.Ask("player")["inventory"]["petPower"], 2);
    EXPECT_EQ(CoinGains(game.Ask("events")["events"], "ad", 250), 0);
    EXPECT_EQ(game.Finish(), 0);
  }
  // The first run left HasGetPrizeCount at 2; setting the profile up again returns it to 0, so the
  // same task can be claimed once more.
  ASSERT_EQ(test::SetUpProfile(save, 30, day), 0);
  PopfallSession game(Headless(save, "--clock 2027-03-04T10:00:00Z"));
  ASSERT_TRUE(ReachTop(game, kTaskWindow));
  game.Do("seconds 1");
  const int gold = Gold(game);
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 3");
  ASSERT_TRUE(test::Active(game.Ask(std::string("tree ") + kTaskWindow), "ButtonAds")) << "the video offer";
  // Set before the tap, so the video stays open until the callbacks below complete it.
  game.Ask("ads next pending");
  game.Do("tap-node ButtonAds");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery pays nothing
  game.Do("seconds 1");
  // Gold was read before the claim, so this covers the claim and both callbacks: a second payment
  // would make it 500.
  EXPECT_EQ(Gold(game), gold + 250);
  const json events = game.Ask("events")["events"];
  EXPECT_EQ(CoinGains(events, "ad", 250), 1);
  EXPECT_TRUE(test::HasEvent(events, "DailyActivity_RV_1"));
  EXPECT_EQ(Int(game, Key("AdsTotalCount")), 1);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  EXPECT_EQ(game.Finish(), 0);
}

std::string KeyPref(const char* field) { return std::string("zvk_Key") + field + "_KeyActivityManager"; }

TEST(DailyEventsScenario, AWeekendOfKeysFliesEachWonLevelsKeyHomeAndTenPay5000Coins) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 45), 0);
  {
    PopfallSession game(Headless(save, "--clock 2027-03-06T10:00:00Z"));  // a Saturday
    game.Do("seconds 6");
    ASSERT_EQ(Int(game, KeyPref("IsValid")), 1);
    // Whole minutes from 10:00 to 23:59 on the same day: 13 × 60 + 59 = 839.
    EXPECT_EQ(Int(game, KeyPref("Duration")), 839);
    ToHome(game);
    ASSERT_EQ(game.Ask("level 46")["started"], true);
    ASSERT_EQ(test::PlayOut(game, true)["result"], "win");
    ASSERT_TRUE(ReachTop(game, "VictoryWindow"));
    EXPECT_EQ(Int(game, KeyPref("Progress")), 1);
    LeaveVictory(game);
    ASSERT_TRUE(test::WaitForTop(game, "KeyActivityCollectWindow", true, 6));
    ASSERT_TRUE(test::WaitForTop(game, "KeyActivityCollectWindow", false, 4));
    // Written straight into the saves in place of nine more wins. The next run starts eight hours
    // later on the same Saturday and finds ten keys.
    game.Ask("pref set " + KeyPref("Progress") + " 10");
    EXPECT_EQ(game.Finish(), 0);
  }
  // Ten keys: the map offers the chest, whose Claim pays 5000 coins and ends the run.
  PopfallSession game(Headless(save, "--clock 2027-03-06T18:00:00Z"));
  ASSERT_TRUE(ReachTop(game, "KeyActivityWindow"));
  game.Do("seconds 1");
  const int gold = Gold(game);
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  EXPECT_EQ(Gold(game), gold + 5000);
  EXPECT_EQ(CoinGains(game.Ask("events")["events"], "activity", 5000), 1);
  EXPECT_EQ(Int(game, KeyPref("IsValid")), 0);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(DailyEventsScenario, TheKeyRunStartsOnlyOnItsDaysAndEndsWithTheWeekend) {
  struct Case {
    int levels;
    const char* clock;
    int valid, duration;
  };
  // A late Saturday with 29 whole minutes left, then a Friday, then a Saturday in 2019 on which no
  // run starts either, though both of those profiles have more levels.
  for (const Case& c : {Case{80, "2027-03-06T23:30:30Z", 1, 29}, Case{150, "2027-03-05T12:00:00Z", 0, 0},
                        Case{150, "2019-12-21T12:00:00Z", 0, 0}}) {
    SaveDir save;
    ASSERT_EQ(test::SetUpProfile(save, c.levels), 0);
    PopfallSession game(Headless(save, std::string("--clock ") + c.clock));
    game.Do("seconds 6");
    // Compared as yes or no, because a run that never started may have no stored value: -99 and 0
    // both count as not valid.
    EXPECT_EQ(Int(game, KeyPref("IsValid")) == 1, c.valid == 1) << c.clock;
    // The duration of 0 in the other two rows is only a filler and is not checked.
    if (c.valid) {
      EXPECT_EQ(Int(game, KeyPref("Duration")), c.duration) << c.clock;
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
