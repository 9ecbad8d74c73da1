// The thief chase over scripted days: a chase starts the day after the first run once 20
// minutes were played today, the thief runs 4 levels ahead, its level plays as a copy level,
// leaving it lets the thief run on, and a caught thief pays its prizes and a piggy piece; the
// 15th piece flies the piggy token home and breaks the piggy bank for free.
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
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kPos = "zvk_KeyThiefPos_ThiefActivityManager";
constexpr const char* kStatus = "zvk_KeyCopyStatus_ThiefActivityManager";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
int Int(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : -1;
}
int Inventory(PopfallSession& game, const std::string& item) {
  const json v = game.Ask("player")["inventory"][item];
  return v.is_number() ? v.get<int>() : -1;
}
std::string Stars(int levels) {
  std::string s = "3";
  for (int i = 1; i < levels; ++i) s += ",3";
  return s;
}
// Steps until `window` is on top, declining the map's other offers on the way.
bool WaitFor(PopfallSession& game, const std::string& window, double seconds = 15) {
  for (int i = 0; i < int(seconds * 2); ++i) {
    const std::string top = Top(game);
    if (top == window) return true;
    if (top != "MainWindow" && top != "GameWindow" && top.find("Thief") == std::string::npos) game.Do("back");
    game.Do("seconds 0.5");
  }
  return Top(game) == window;
}
void RunAt(const SaveDir& save, const std::string& clock, const std::string& script) {
  ASSERT_EQ(test::RunPopfall(Headless(save, "--clock " + clock), script).status, 0);
}

// A running chase with the thief on map level index `pos`, over a profile of `levels` won.
void ChaseProfile(const SaveDir& save, int levels, int pos) {
  ASSERT_EQ(test::SetUpProfile(save, levels,
                "pref set zvk_KeyIsValid_ThiefActivityManager 1\npref set " + std::string(kPos) + " " +
                    std::to_string(pos) + "\npref set zvk_KeyEndTime_ThiefActivityManager 2030-01-01T00:00:00Z\n"),
      0);
}
// From the open preview into the level: the level file the board plays ("" when none starts).
std::string PlayPreviewed(PopfallSession& game) {
  if (!WaitFor(game, "LevelPreviewWindow")) return "";
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  if (!WaitFor(game, "GameWindow", 20)) return "";
  game.Do("seconds 4");
  return game.Ask("board").value("level", "");
}

// First run on 2026-12-30 at level index 40; the next day 25 minutes have been played.
void Profile(const SaveDir& save) {
  ASSERT_EQ(test::SetUpProfile(save, 40, test::kFlamingoTaken), 0);
  RunAt(save, "2026-12-31T10:00:00Z", "seconds 6\npref set zvk_KeyToday_PlayTime_FeatureAndStrategyManager 25 float\n");
}

TEST(ThiefChaseScenario, AChaseStartsRunsAheadAndALeftCopyLevelLetsTheThiefRunOn) {
  SaveDir save;
  {
    // The first run's day: no chase, however long played.
    ASSERT_EQ(test::SetUpProfile(save, 40, test::kFlamingoTaken), 0);
    RunAt(save, "2026-12-30T13:00:00Z", "seconds 6\npref set zvk_KeyToday_PlayTime_FeatureAndStrategyManager 25 float\n");
    PopfallSession game(Headless(save, "--clock 2026-12-30T13:05:00Z"));
    game.Do("seconds 8");
    EXPECT_NE(Int(game, "zvk_KeyIsValid_ThiefActivityManager"), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  RunAt(save, "2026-12-31T10:00:00Z", "seconds 6\npref set zvk_KeyToday_PlayTime_FeatureAndStrategyManager 25 float\n");
  {
    PopfallSession game(Headless(save, "--clock 2026-12-31T10:05:00Z"));
    ASSERT_TRUE(WaitFor(game, "CatchThiefStartWindow")) << game.Ask("windows");
    EXPECT_EQ(Int(game, "zvk_KeyIsValid_ThiefActivityManager"), 1);
    EXPECT_EQ(game.Ask("pref get zvk_KeyEndTime_ThiefActivityManager")["value"], "2026-12-31T23:59:59Z");
    const json tree = game.Ask("tree CatchThiefStartWindow");
    const json* cd = test::FindNode(tree, "TextCountDown");
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->value("text", "").substr(0, 6), "13:54:") << "until 23:59:59 today";
    game.Do("seconds 1");
    game.Do("tap-node ButtonClose");
    game.Do("seconds 4");
    // The thief has run 4 levels on from the player's level.
    EXPECT_EQ(Int(game, kPos), 44);
    EXPECT_EQ(Int(game, kStatus), 0);
    EXPECT_EQ(game.Ask("map")["thiefLevel"], 45);
    game.Ask("pref set zvkland_KeyGameProgress_ProgressManager " + Stars(44));
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // Four levels later the player meets it: the level plays as the thief's copy level.
    PopfallSession game(Headless(save, "--clock 2026-12-31T11:00:00Z"));
    game.Do("seconds 8");
    ASSERT_TRUE(WaitFor(game, "MainWindow"));
    game.Do("tap-node ButtonPlay");
    ASSERT_EQ(PlayPreviewed(game), "thief_level_0001");
    EXPECT_EQ(Int(game, kStatus), 1);
    EXPECT_EQ(Int(game, "zvk_KeyPlayerInGame_PlayerDataManager"), 0) << "a copy level never costs a life";
    const json hud = game.Ask("tree GameWindow");
    EXPECT_TRUE(test::Active(hud, "ThiefObject"));
    // Left through the quit confirmation: a loss, no life.
    const json lives = game.Ask("player")["lives"];
    game.Do("back");
    game.Do("frames 2");
    ASSERT_EQ(Top(game), "QuitConfirmWindow");
    game.Do("tap-node ButtonQuit");
    game.Do("seconds 6");
    EXPECT_EQ(game.Ask("player")["lives"], lives);
    EXPECT_EQ(Int(game, kPos), 48) << "the next map entry lets it run 4 further";
    EXPECT_EQ(game.Ask("pref get zvk_KeyFailCount_ThiefActivityManager")["value"].get<std::string>().substr(0, 4), "1,0,");
    EXPECT_EQ(game.Finish(), 0);
  }
  // Closing the game inside a copy level counts as a loss at the next start, without a fail.
  RunAt(save, "2026-12-31T12:00:00Z", "seconds 6\npref set zvk_KeyCopyStatus_ThiefActivityManager 1\n");
  PopfallSession game(Headless(save, "--clock 2026-12-31T12:05:00Z"));
  game.Do("seconds 10");
  EXPECT_EQ(Int(game, kPos), 52);
  EXPECT_EQ(game.Ask("pref get zvk_KeyFailCount_ThiefActivityManager")["value"].get<std::string>().substr(0, 4), "1,0,");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ThiefChaseScenario, TheFifteenthCaughtThiefFliesThePiggyTokenHomeAndPaysAFreeBreak) {
  SaveDir save;
  Profile(save);
  // A chase whose copy level was won, with 14 pieces from earlier catches.
  RunAt(save, "2026-12-31T10:05:00Z",
      "seconds 8\npref set zvk_KeyCopyStatus_ThiefActivityManager 2\n"
      "pref set zvk_KeyPiggyBankProgress_ThiefActivityManager 14\npref set zvk_KeyProgress_PiggyBankManager 6000\n");
  PopfallSession game(Headless(save, "--clock 2026-12-31T10:30:00Z"));
  ASSERT_TRUE(WaitFor(game, "CatchThiefEndWindow")) << game.Ask("windows");
  auto pieces = [&game] {
    const json tree = game.Ask("tree CatchThiefEndWindow");
    const json* t = test::FindNode(tree, "TextPiggy");
    return t ? t->value("text", "") : "";
  };
  EXPECT_EQ(pieces(), "14/15") << "the pieces before this catch";
  game.Do("seconds 1");
  EXPECT_EQ(pieces(), "15/15");
  EXPECT_EQ(Inventory(game, "randomPosBomb"), 2);
  EXPECT_EQ(Int(game, "zvk_KeyCopyIndex_ThiefActivityManager"), 1);
  EXPECT_EQ(Int(game, "zvk_KeyPiggyBankProgress_ThiefActivityManager"), 15);
  game.Do("seconds 1");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 0.5");
  EXPECT_TRUE(test::Active(game.Ask("tree MainWindow"), "PiggyCollectObject")) << "the token flies home";
  game.Do("seconds 2");
  EXPECT_FALSE(test::Active(game.Ask("tree MainWindow"), "PiggyCollectObject"));
  EXPECT_EQ(Int(game, "zvk_KeyIsValid_ThiefActivityManager"), 0);
  // The pieces pay the piggy bank's break.
  ASSERT_TRUE(WaitFor(game, "MainWindow"));
  game.Do("tap-node ButtonPiggyBank");
  ASSERT_TRUE(test::WaitForTop(game, "PiggyBankWindow"));
  game.Do("seconds 1");
  const json window = game.Ask("tree PiggyBankWindow");
  const json* buy = test::FindNode(window, "ButtonBuy");
  const json* label = buy ? test::FindNode(*buy, "Text") : nullptr;
  EXPECT_EQ(label ? label->value("text", "") : "", "Free") << "15 pieces pay a paid row's break";
  const int gold = Inventory(game, "gold");
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game, "gold"), gold + 6000);
  EXPECT_LE(Int(game, "zvk_KeyPiggyBankProgress_ThiefActivityManager"), 0) << "no piece for a lost chase";
  EXPECT_EQ(game.Finish(), 0);
}

// A chase not won by the day's end is lost: the next day finds no chase running until its
// own 20 minutes of play, then a new thief starts from the player's level with nothing paid.
TEST(ThiefChaseScenario, AChaseNotWonByTheDaysEndIsLostAndANewOneStartsAnotherDay) {
  SaveDir save;
  Profile(save);
  {
    PopfallSession game(Headless(save, "--clock 2026-12-31T10:05:00Z"));
    ASSERT_TRUE(WaitFor(game, "CatchThiefStartWindow")) << game.Ask("windows");
    game.Do("seconds 1");
    game.Do("tap-node ButtonClose");
    game.Do("seconds 4");
    EXPECT_EQ(Int(game, kPos), 44);
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Headless(save, "--clock 2027-01-01T09:00:00Z"));
    game.Do("seconds 8");
    EXPECT_EQ(Int(game, "zvk_KeyIsValid_ThiefActivityManager"), 0) << "the day's end ended it";
    EXPECT_EQ(game.Ask("map")["thiefLevel"], 0);
    game.Ask("pref set zvk_KeyToday_PlayTime_FeatureAndStrategyManager 25 float");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, "--clock 2027-01-01T09:30:00Z"));
  ASSERT_TRUE(WaitFor(game, "CatchThiefStartWindow")) << game.Ask("windows");
  EXPECT_EQ(game.Ask("pref get zvk_KeyEndTime_ThiefActivityManager")["value"], "2027-01-01T23:59:59Z");
  game.Do("seconds 1");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 4");
  EXPECT_EQ(Int(game, kPos), 44) << "from the player's level, not from the lost thief's";
  EXPECT_EQ(Int(game, "zvk_KeyCopyIndex_ThiefActivityManager"), 0);
  EXPECT_LE(Int(game, "zvk_KeyPiggyBankProgress_ThiefActivityManager"), 0) << "no piece for a lost chase";
  EXPECT_EQ(game.Finish(), 0);
}

// Among the first levels a win goes on to the next level behind the curtain; the level the
// thief stands on is met on the map instead, where it plays as the thief's copy level.
TEST(ThiefChaseScenario, TheFirstLevelsRunOnStopsAtTheThiefsLevel) {
  SaveDir save;
  ChaseProfile(save, 3, 4);
  PopfallSession game(Headless(save));
  game.Do("seconds 3");
  ASSERT_EQ(game.Ask("level 4")["started"], true);
  ASSERT_TRUE(test::PlayUntilBonus(game));
  game.Do("seconds 25");
  ASSERT_TRUE(Has(game.Ask("windows"), "VictoryWindow"));
  game.Do("tap-node ButtonNext");
  game.Do("seconds 4");
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  // The map offers the next level, the thief's.
  if (!WaitFor(game, "LevelPreviewWindow", 6)) {
    ASSERT_TRUE(WaitFor(game, "MainWindow"));
    game.Do("tap-node ButtonPlay");
  }
  EXPECT_EQ(PlayPreviewed(game), "thief_level_0001");
  EXPECT_EQ(game.Finish(), 0);
}

// The level panel's play button plays the thief's copy level too.
TEST(ThiefChaseScenario, TheLevelPanelsPlayMeetsTheThief) {
  SaveDir save;
  ChaseProfile(save, 40, 40);
  PopfallSession game(Headless(save));
  game.Do("seconds 8");
  ASSERT_TRUE(WaitFor(game, "MainWindow"));
  game.Do("open RootWindow");
  ASSERT_TRUE(test::WaitForTop(game, "RootWindow"));
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlayCurrentLv");
  EXPECT_EQ(PlayPreviewed(game), "thief_level_0001");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
