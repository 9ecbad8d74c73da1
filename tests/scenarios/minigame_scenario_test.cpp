// The mini-game's timed stages as a player meets them: the home screen's stage card, the unlock
// tip after a won level, the stage's win and fail windows.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"
#include "timed_level_play.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// Drives a headless game by text commands and checks its mini-game stages by reading JSON state
// back: windows, the current scene, player coins and two saved lists. A test seeds its save
// directory with a profile first and only then builds the session on it, since the stage on offer
// depends on the saved level index and on the stages already done. Stages are reached from the
// home screen's card or from the tip after a victory, then won or lost by real taps and drags
// between waits. The lists under these two keys hold stage ids, each followed by a comma: a win
// moves its id from the first to the second, a loss leaves both as they were.
constexpr const char* kUnDone = "zvk_KeyUnDone_SmallGameManager_20230922";
constexpr const char* kHasDone = "zvk_KeyHasDone_SmallGameManager";

// Strings come back bare and other values as their JSON text, so a saved number 0 compares equal
// to "0". A null value reads as "null", which keeps it apart from a saved but empty list, "".
std::string Pref(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// Tests take this before a stage and compare against the difference, so they hold whatever number
// of coins the profile starts with.
int Gold(PopfallSession& game) { return game.Ask("player")["inventory"]["gold"].get<int>(); }

// Closes what the map's way in opened until the home screen is on top.
void ToHomeScreen(PopfallSession& game) {
  // The wait comes before the loop because the loop stops at the first moment the home screen is
  // on top, which may be before an entry pop-up has opened over it.
  game.Do("seconds 5");
  // Six presses at most: a window that ignores the back key would otherwise hold the loop forever.
  // Running out of presses is not reported here; it shows up in the caller's next checks.
  for (int i = 0; i < 6 && test::TopWindow(game.Ask("windows")["windows"]) != "MainWindow"; ++i) {
    game.Do("back");
    game.Do("seconds 1");
  }
}

// Tells whether the window is present, not whether it is in front. Checks that care about the
// front window compare TopWindow instead.
bool Shown(PopfallSession& game, const std::string& window) { return test::Has(game.Ask("windows"), window); }

// A map level played to a win (level 3: index 2 to 3, which opens the first timed stage), until
// the victory screen shows.
bool WinLevel(PopfallSession& game, int level) {
  game.GuidesSeen();
  game.Do("seconds 3");
  // Compared with true rather than converted, so an answer without "started" counts as a level
  // that did not start instead of throwing.
  if (game.Ask("level " + std::to_string(level))["started"] != true) return false;
  game.SkipGuides();
  if (test::PlayOut(game, true, 60)["result"] != "win") return false;
  // Looks up to 120 times, 30 seconds in total, and stops at the first look that finds the window.
  // The caller therefore gets control back about a quarter of a second after it appears at the
  // latest, which the test of the tip's delay relies on.
  for (int look = 0; look < 120 && !Shown(game, "VictoryWindow"); ++look) game.Do("seconds 0.25");
  return Shown(game, "VictoryWindow");
}

// Goal met, then Stop: the stage's win window.
bool WinTimedStage(PopfallSession& game) {
  // Without the goal there is no point in pressing Stop, so the helper gives up before touching
  // the button.
  if (!test::CollectFirstGoal(game)) return false;
  game.Do("seconds 1.5");
  game.Do("tap-node ButtonStop");
  game.Do("seconds 3.5");  // the window and its groups' pop-in
  return Shown(game, "SmallGameWinWindow");
}

TEST(MiniGameScenario, TheHomeCardStartsTheTimedStageWhichRetriesInPlaceAndQuitsToTheMap) {
  SaveDir save;
  // The number is the count of passed levels: with 3 saved, level 3 is behind the player and level
  // 4 comes next.
  ASSERT_EQ(test::SetUpProfile(save, 3), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  ToHomeScreen(game);
  EXPECT_EQ(Pref(game, kUnDone), "3,") << "passing level 3 opened the first timed stage";
  const json home = game.Ask("tree MainWindow");
  const json* entry = test::FindNode(home, "SmallGame");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE((*entry)["active"].get<bool>());

  game.Do("tap-node ButtonSmallGame");
  game.Do("seconds 1");
  ASSERT_TRUE(Shown(game, "SmallGamePreviewWindow"));
  const json card = game.Ask("tree SmallGamePreviewWindow");
  // Checks all seven pictures, not just the expected one, so a second picture left switched on
  // fails as well.
  for (int id = 0; id < 7; ++id) EXPECT_EQ(test::NodeActive(card, "Pic" + std::to_string(id)), id == 3) << id;
  EXPECT_EQ(test::FindText(card, "TextPrizeNum"), "100");

  game.Do("tap-node ButtonPlay");
  game.Do("seconds 4");
  game.SkipGuides();
  // Scene 5 holds the board, 4 the map with the home screen, and 6 the stick stages.
  EXPECT_EQ(game.Ask("scene")["index"], 5);
  ASSERT_EQ(game.Ask("board").value("level", ""), "zvkland_level_21001");

  // The stage's clock starts at 01:00, so 62 seconds run it out and leave time for the fail window
  // to open.
  game.Do("seconds 62");
  ASSERT_TRUE(Shown(game, "SmallGameFailWindow"));
  game.Do("tap-node ButtonRetry");
  game.Do("seconds 1");
  game.SkipGuides();
  EXPECT_FALSE(Shown(game, "SmallGameFailWindow"));
  EXPECT_EQ(game.Ask("scene")["index"], 5) << "the same board scene";
  EXPECT_EQ(game.Ask("board")["moves_used"], 0);
  // One second has passed since the tap on Retry, and the first tick may or may not fall inside
  // it, so both texts are accepted.
  const std::string clock = test::FindText(test::WindowTree(game), "TextCountDownLabel");
  EXPECT_TRUE(clock == "01:00" || clock == "00:59") << clock;

  // Loses a second time to take the other way out of the fail window: Retry stayed in scene 5, the
  // back key must lead to scene 4.
  game.Do("seconds 62");
  ASSERT_TRUE(Shown(game, "SmallGameFailWindow"));
  game.Do("back");  // the back key quits
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("scene")["index"], 4);
  EXPECT_EQ(Pref(game, kUnDone), "3,") << "a lost stage waits to be played again";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheUnlockTipPlaysTheNewStageBehindTheCurtainAndItsWinPaysOnceAndDoublesByVideo) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 2), 0);
  PopfallSession game(Headless(save));
  ASSERT_TRUE(WinLevel(game, 3));
  // The tip comes by itself 1.5 seconds after the victory screen, so two seconds are enough for
  // it.
  game.Do("seconds 2");
  ASSERT_TRUE(Shown(game, "SmallGameUnlockTipWindow")) << "opened by itself after the victory";
  game.Do("back");
  EXPECT_TRUE(Shown(game, "SmallGameUnlockTipWindow")) << "the back key does nothing here";

  game.Do("tap-node ButtonPlay");
  game.Do("seconds 4");
  game.SkipGuides();
  EXPECT_EQ(game.Ask("scene")["index"], 5);
  // Level 3 was won in scene 5 too, so the scene index alone would not show that anything changed.
  // The two windows being gone and the new level name do.
  EXPECT_FALSE(Shown(game, "VictoryWindow"));
  EXPECT_FALSE(Shown(game, "SmallGameUnlockTipWindow"));
  ASSERT_EQ(game.Ask("board").value("level", ""), "zvkland_level_21001") << "started in place";

  const int before = Gold(game);
  // The answer is dropped on purpose: the call separates what was logged up to here from the
  // events of the win, which are counted below.
  game.Ask("events");
  ASSERT_TRUE(WinTimedStage(game));
  EXPECT_EQ(Gold(game), before + 100);
  EXPECT_EQ(Pref(game, kHasDone), "3,");
  int gains = 0, shows = 0;
  const json evs = game.Ask("events");
  for (const json& e : evs["events"]) {
    // Defaults stand in for absent properties, so unrelated events simply don't match. Each
    // comparison chain yields a bool that adds 0 or 1 to its counter.
    const json p = e.value("properties", json::object());
    gains += e.value("name", "") == "coin_gain" && p.value("source", "") == "minigame" && p.value("amount", 0) == 100;
    shows += e.value("name", "") == "ad_show_button" && p.value("view_reason", "") == "mini_game_double";
  }
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Pref(game, kUnDone), "");
  EXPECT_EQ(Pref(game, "zvk_KeyVictoryCount_SmallGameManager"), "0") << "the double offer showed";
  ASSERT_TRUE(test::NodeActive(game.Ask("tree SmallGameWinWindow"), "ButtonAds"));
  game.Do("back");
  EXPECT_TRUE(Shown(game, "SmallGameWinWindow")) << "the back key does nothing here";

  // Holds the video's answer back, so that the test can deliver the completion itself, and deliver
  // it twice.
  game.Ask("ads next pending");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 2");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery pays nothing more
  game.Do("seconds 1.5");
  // 100 for the win and 100 for the doubling. Had the second delivery paid as well, this would be
  // 300.
  EXPECT_EQ(Gold(game), before + 200);
  EXPECT_EQ(Pref(game, "zvk_KeyAdsTotalCount_SmallGameManager"), "1");
  EXPECT_EQ(test::FindText(game.Ask("tree SmallGameWinWindow"), "TextPrizeNum"), "200");

  // Straight after level 3 the next map level follows behind the curtain.
  game.Do("tap-node ButtonGet");
  game.Do("seconds 4");
  game.SkipGuides();
  EXPECT_EQ(game.Ask("scene")["index"], 5);
  EXPECT_EQ(game.Ask("board").value("level", ""), "zvkland_level_0004");
  EXPECT_FALSE(Shown(game, "TimeLimitedLevelGamingWindow"));

  // The stage played again from the driver is done: it pays nothing.
  ASSERT_EQ(game.Ask("time-limited 1")["file"], "zvkland_level_21001");
  game.SkipGuides();
  // Taken anew because level 4 was opened in between. The replay still ends in the win window, but
  // neither the coins nor the done list may change: "3," must not become "3,3,".
  const int again = Gold(game);
  ASSERT_TRUE(WinTimedStage(game));
  EXPECT_EQ(Gold(game), again);
  EXPECT_EQ(Pref(game, kHasDone), "3,");
  EXPECT_FALSE(test::NodeActive(game.Ask("tree SmallGameWinWindow"), "ButtonAds")) << "nothing to double";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, NextOnTheVictoryScreenBringsTheUnlockTipAtOnceAndSkipLeavesTheVictoryAsItWas) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 2), 0);
  PopfallSession game(Headless(save));
  ASSERT_TRUE(WinLevel(game, 3));
  // WinLevel returns within a quarter of a second of the victory screen, so at most about 0.75
  // seconds have passed at the check, well short of 1.5.
  game.Do("seconds 0.5");
  EXPECT_FALSE(Shown(game, "SmallGameUnlockTipWindow")) << "not before 1.5 s";
  game.Do("tap-node ButtonNext");
  game.Do("seconds 0.5");
  ASSERT_TRUE(Shown(game, "SmallGameUnlockTipWindow")) << "Next brings it at once";
  game.Do("tap-node ButtonSkip");
  // Longer than the 1.5 seconds after which the tip opens by itself, so a tip that was merely
  // postponed by Skip would be caught.
  game.Do("seconds 2");
  EXPECT_FALSE(Shown(game, "SmallGameUnlockTipWindow"));
  EXPECT_TRUE(Shown(game, "VictoryWindow")) << "and it does not come back";
  EXPECT_EQ(Pref(game, kUnDone), "3,") << "the stage still waits on the home screen";
  // The first tap on Next was spent on bringing the tip; with the tip skipped, the same button now
  // goes on to level 4.
  game.Do("tap-node ButtonNext");
  game.Do("seconds 4");
  game.SkipGuides();
  EXPECT_EQ(game.Ask("board").value("level", ""), "zvkland_level_0004") << "the victory goes on as before";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheCardShowsTheStageWaitingLongestWithGo) {
  struct Case {
    const char* name;
    int level;
    const char* hasDone;
    int shown;
  };
  // At index 7 with nothing done, stages 3 and 0 both wait and the card shows 0. With 3 done, 0 is
  // still the one shown. At index 25 with 3, 0 and 4 done it is stage 1.
  for (const Case& c : {Case{"a timed stage waits too", 7, "", 0}, Case{"only the first stick stage waits", 7, "3,", 0},
                        Case{"the fire stage after the first ones", 25, "3,0,4,", 1}}) {
    SCOPED_TRACE(c.name);
    SaveDir save;
    // With no stages done the command is left out altogether, as it would have no value between
    // the key and the type word.
    const std::string done = *c.hasDone ? std::string("pref set ") + kHasDone + " " + c.hasDone + " string\n" : "";
    ASSERT_EQ(test::SetUpProfile(save, c.level, done), 0);
    PopfallSession game(Headless(save));
    game.GuidesSeen();
    ToHomeScreen(game);
    game.Do("tap-node ButtonSmallGame");
    game.Do("seconds 1");
    const json card = game.Ask("tree SmallGamePreviewWindow");
    EXPECT_TRUE(test::NodeActive(card, "Pic" + std::to_string(c.shown)));
    EXPECT_TRUE(test::NodeActive(card, "ButtonPlay"));
    game.Do("back");
    game.Do("seconds 1");
    EXPECT_FALSE(Shown(game, "SmallGamePreviewWindow")) << "the back key closes the card";
    EXPECT_EQ(game.Finish(), 0);
  }
}

// Stage 0 entered from the card: the scene after its camera intro.
json EnterStickStage(PopfallSession& game) {
  game.GuidesSeen();
  ToHomeScreen(game);
  game.Do("tap-node ButtonSmallGame");
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  // Covers the change of scene and the camera intro. The state is read after that because callers
  // aim their swipes at the screen positions in it.
  game.Do("seconds 4.5");
  return game.Ask("minigame");
}

// The result points into `list`, so it lives only as long as the list does. A call on a fresh Ask
// must use or copy the entry within the same statement. Entries are expected to have a "name"; a
// null result means that no entry bears it, which tests also use to show that something is gone.
const json* Named(const json& list, const std::string& name) {
  for (const json& j : list)
    if (j["name"] == name) return &j;
  return nullptr;
}

// A swipe with the mouse from the stick's screen point.
void Swipe(PopfallSession& game, const json& stick, float dx, float dy) {
  // Screen y grows downwards, so a dy of -120 is a swipe up.
  const float x = stick["screen"][0].get<float>(), y = stick["screen"][1].get<float>();
  game.Do("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) + " " +
          std::to_string(y + dy));
}

TEST(MiniGameScenario, TheFirstStickStageIsWonBySlidingTheWallAndPaysOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 7, std::string("pref set ") + kHasDone + " 3, string\n"), 0);
  PopfallSession game(Headless(save));
  json scene = EnterStickStage(game);
  ASSERT_EQ(scene["stage"], 0);
  EXPECT_EQ(scene["busy"], 0);
  EXPECT_EQ(scene["intro"], false);
  const int gold = Gold(game);
  const json* wall = Named(scene["sticks"], "StickWall");
  ASSERT_NE(wall, nullptr);
  Swipe(game, *wall, 60, 0);  // across its handle: it shakes and stays
  game.Do("seconds 2");
  // Assigning a new state ends the life of the old one, and `wall` pointed into it. From here on
  // the stick has to be looked up again, as the second swipe does.
  scene = game.Ask("minigame");
  EXPECT_NE(Named(scene["sticks"], "StickWall"), nullptr);
  EXPECT_EQ((*Named(scene["actors"], "Dog"))["road"], 0) << "the dog waits behind the wall";
  Swipe(game, *Named(scene["sticks"], "StickWall"), 0, -120);  // up, along its handle
  game.Do("seconds 0.5");
  // Half a second after the swipe something is still moving; at rest this was 0.
  EXPECT_EQ(game.Ask("minigame")["busy"], 1);
  game.Do("seconds 5");
  scene = game.Ask("minigame");
  // The result is 0 while the stage is undecided, 1 when won and -1 when lost.
  EXPECT_EQ(scene["result"], 1);
  EXPECT_EQ((*Named(scene["actors"], "Dog"))["arrived"], true);
  EXPECT_EQ((*Named(scene["actors"], "Rabbit"))["animation"], "happy");
  ASSERT_TRUE(Shown(game, "SmallGameWinWindow"));
  EXPECT_EQ(Gold(game), gold + 100);
  // Stage 0 is added behind 3: the list keeps the order in which stages were won, not the order of
  // their ids.
  EXPECT_EQ(Pref(game, kHasDone), "3,0,");
  game.Do("seconds 2");
  game.Do("tap-node ButtonGet");
  game.Do("seconds 3");
  EXPECT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  // The prize was paid when the window opened, so taking it with Get must not add another 100.
  EXPECT_EQ(Gold(game), gold + 100);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheFirstStickStageIsLostBySlidingTheFloorRetriedAndLeft) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 7, std::string("pref set ") + kHasDone + " 3, string\n"), 0);
  PopfallSession game(Headless(save));
  json scene = EnterStickStage(game);
  Swipe(game, *Named(scene["sticks"], "StickFloor"), -120, 0);
  game.Do("seconds 4");
  scene = game.Ask("minigame");
  EXPECT_EQ(scene["result"], -1);
  EXPECT_EQ((*Named(scene["actors"], "Dog"))["fail"], true);
  ASSERT_TRUE(Shown(game, "SmallGameFailWindow"));
  game.Do("seconds 1");
  game.Do("tap-node ButtonRetry");
  game.Do("seconds 1");
  EXPECT_FALSE(Shown(game, "SmallGameFailWindow"));
  scene = game.Ask("minigame");
  EXPECT_EQ(scene["result"], 0);
  EXPECT_EQ(scene["intro"], true) << "the stage is built again and its intro plays";
  // All three sticks are there again, the floor that was slid away included.
  EXPECT_EQ(scene["sticks"].size(), 3u);
  game.Do("seconds 3");
  game.Do("tap-node ButtonExit");
  game.Do("seconds 3");
  EXPECT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  // Stage 3 was marked done in the profile, so stage 0 is the one left waiting.
  EXPECT_EQ(Pref(game, kUnDone), "0,") << "a lost stage still waits";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheUnlockTipAfterLevelSevenPlaysTheFirstStickStageAndGetGoesOnToLevelEight) {
  SaveDir save;
  // Starts one level short of the unlock: winning level 7 raises the index from 6 to 7, which
  // opens stage 0. Stage 3 is marked done beforehand.
  ASSERT_EQ(test::SetUpProfile(save, 6, std::string("pref set ") + kHasDone + " 3, string\n"), 0);
  PopfallSession game(Headless(save));
  ASSERT_TRUE(WinLevel(game, 7));
  game.Do("seconds 2");
  ASSERT_TRUE(Shown(game, "SmallGameUnlockTipWindow"));
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 5");
  EXPECT_EQ(game.Ask("scene")["index"], 6);
  json scene = game.Ask("minigame");
  ASSERT_EQ(scene["stage"], 0);
  Swipe(game, *Named(scene["sticks"], "StickWall"), 0, -120);
  game.Do("seconds 6");
  ASSERT_TRUE(Shown(game, "SmallGameWinWindow"));
  game.Do("seconds 2");
  // Get leads to a different place than after entry from the card: there it returned to the home
  // screen, here it goes on to level 8.
  game.Do("tap-node ButtonGet");
  game.Do("seconds 4");
  game.SkipGuides();
  EXPECT_EQ(game.Ask("scene")["index"], 5);
  EXPECT_EQ(game.Ask("board").value("level", ""), "zvkland_level_0008");
  EXPECT_EQ(game.Finish(), 0);
}

// A player at `level` who has done the stages `hasDone`.
int Profile(SaveDir& save, int level, const std::string& hasDone) {
  // `hasDone` must not be empty, or the command would lack its value; write it with the closing
  // comma, as in "3,0,4,".
  return test::SetUpProfile(save, level, std::string("pref set ") + kHasDone + " " + hasDone + " string\n");
}

// A press and release on a drag stick: a tap, or a swipe of (dx, dy) screen pixels from the
// spot `at` (0 its pivot or grip, 1 its end).
void Touch(PopfallSession& game, const json& stick, float dx = 0, float dy = 0, float at = -1) {
  // The default `at` of -1 keeps the stick's own grip point. The grip is read even when `at`
  // replaces it, and a null stick, which Stick returns for an unknown name, throws here instead of
  // tapping somewhere arbitrary.
  json from = stick["grip"];
  if (at >= 0) {
    const json& p = stick["screen"];
    const json& e = stick["end"]["screen"];
    // A straight line from pivot to end: with x going from 100 to 300, 0.8 gives 260, close to the
    // end, and 0.2 gives 140, close to the pivot.
    from = {p[0].get<float>() + (e[0].get<float>() - p[0].get<float>()) * at,
            p[1].get<float>() + (e[1].get<float>() - p[1].get<float>()) * at};
  }
  const float x = from[0].get<float>(), y = from[1].get<float>();
  if (dx == 0 && dy == 0) game.Do("tap " + std::to_string(x) + " " + std::to_string(y));
  else game.Do("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) + " " + std::to_string(y + dy));
}

// Asks for the state anew on every call, so a touch aims at where the stick is now. It returns a
// copy because the scene it was found in ends with this function; an unknown name gives null.
json Stick(PopfallSession& game, const std::string& name) {
  const json scene = game.Ask("minigame");
  const json* s = Named(scene["sticks"], name);
  return s ? *s : json();
}

TEST(MiniGameScenario, TheFireStageIsWonByDroppingTheExtinguisherAndLostByDroppingTheBarrel) {
  struct Case {
    const char* shelf;
    // The direction in which the shelf gives way. The test first swipes the opposite way, -140 for
    // the extinguisher, and expects nothing to happen.
    float dx;
    int result;
    const char* window;
  };
  for (const Case& c : {Case{"StickExtinguisher", 140, 1, "SmallGameWinWindow"},
                        Case{"StickBarrel", -140, -1, "SmallGameFailWindow"}}) {
    SCOPED_TRACE(c.shelf);
    SaveDir save;
    ASSERT_EQ(Profile(save, 25, "3,0,4,"), 0);
    PopfallSession game(Headless(save));
    json scene = EnterStickStage(game);
    ASSERT_EQ(scene["stage"], 1);
    const int gold = Gold(game);
    Touch(game, Stick(game, c.shelf), -c.dx, 0);  // the wrong way: it shakes and stays
    game.Do("seconds 1");
    EXPECT_EQ(game.Ask("minigame")["result"], 0);
    EXPECT_EQ(Stick(game, c.shelf)["status"], "src");
    Touch(game, Stick(game, c.shelf), c.dx, 0);
    game.Do("seconds 3");
    scene = game.Ask("minigame");
    EXPECT_EQ(scene["result"], c.result);
    // Compares two truths: the fire has to be missing after a win and still present after a loss.
    EXPECT_EQ(Named(scene["props"], "Fire") == nullptr, c.result == 1) << "the fire is out only when won";
    ASSERT_TRUE(Shown(game, c.window));
    EXPECT_EQ(Gold(game), gold + (c.result == 1 ? 100 : 0));
    EXPECT_EQ(Pref(game, kHasDone), c.result == 1 ? "3,0,4,1," : "3,0,4,");
    EXPECT_EQ(game.Finish(), 0);
  }
}

// The wolf stage's dog walked to the foot of the lift, the sticks worked as a player would.
void WolfStageToTheLift(PopfallSession& game, bool putOutTheFire = true) {
  // Leaving this step out lets the dog walk on into the fire, which is one of the ways to lose.
  if (putOutTheFire) Touch(game, Stick(game, "Stick_1"), 120, 0);
  game.Do("seconds 2");
  Touch(game, Stick(game, "Element2"), 0, 0, 0.8f);  // its end turns toward the middle
  game.Do("seconds 1");
  Touch(game, Stick(game, "Element2"), 0, 0, 0.2f);  // the middle takes over
  game.Do("seconds 2");
  EXPECT_FALSE(Stick(game, "Element2")["shown"].get<bool>());
  Touch(game, Stick(game, "Element0"), 0, 0, 0.8f);
  game.Do("seconds 8");
  // Without the extinguisher the dog does not reach the lift, so the check of its place on the
  // road would not apply.
  if (!putOutTheFire) return;
  const json dog = *Named(game.Ask("minigame")["actors"], "Dog");
  EXPECT_EQ(dog["road"], 9) << "on the lift";
}

TEST(MiniGameScenario, TheWolfStageIsWonByTheChainTheExtinguisherTheLiftAndTheBridge) {
  SaveDir save;
  ASSERT_EQ(Profile(save, 45, "3,0,4,1,"), 0);
  PopfallSession game(Headless(save));
  json scene = EnterStickStage(game);
  ASSERT_EQ(scene["stage"], 2);
  const int gold = Gold(game);
  WolfStageToTheLift(game);
  Touch(game, Stick(game, "Stick_2"), 0, -200);  // the lift follows the finger up
  game.Do("seconds 1");
  // The lift has to be up before the next stick is pulled. "dest" marks a stick that has reached
  // its far position, where "src" is a stick still in its first one.
  EXPECT_EQ(Stick(game, "Stick_2")["status"], "dest");
  Touch(game, Stick(game, "Stick_4"), -100, 0);
  game.Do("seconds 3");
  scene = game.Ask("minigame");
  EXPECT_EQ(scene["result"], 1);
  EXPECT_EQ((*Named(scene["actors"], "Dog"))["arrived"], true);
  ASSERT_TRUE(Shown(game, "SmallGameWinWindow"));
  EXPECT_EQ(Gold(game), gold + 100);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheWolfStageIsLostToTheWolfThePlankInThePitAndTheFire) {
  enum class Way { wolf, plank, fire };
  for (Way way : {Way::wolf, Way::plank, Way::fire}) {
    SCOPED_TRACE(way == Way::wolf ? "the wolf let out" : way == Way::plank ? "the plank pulled" : "into the fire");
    SaveDir save;
    ASSERT_EQ(Profile(save, 45, "3,0,4,1,"), 0);
    PopfallSession game(Headless(save));
    EnterStickStage(game);
    if (way == Way::wolf) {
      // The same route as the winning test up to the raised lift; pulling Stick_5 instead of
      // Stick_4 is what turns it into a loss.
      WolfStageToTheLift(game);
      Touch(game, Stick(game, "Stick_2"), 0, -200);
      game.Do("seconds 1");
      Touch(game, Stick(game, "Stick_5"), 0, -150);
    } else if (way == Way::plank) {
      // Needs no preparation: the plank is pulled while the other sticks are still untouched.
      Touch(game, Stick(game, "Stick_0"), 0, 100);
    } else {
      WolfStageToTheLift(game, false);
      EXPECT_EQ((*Named(game.Ask("minigame")["actors"], "Dog"))["fail"], true);
    }
    game.Do("seconds 3");
    const json scene = game.Ask("minigame");
    EXPECT_EQ(scene["result"], -1);
    EXPECT_EQ((*Named(scene["actors"], "Dog"))["arrived"], false);
    ASSERT_TRUE(Shown(game, "SmallGameFailWindow"));
    game.Do("tap-node ButtonRetry");
    game.Do("seconds 1");
    EXPECT_EQ(game.Ask("minigame")["result"], 0) << "built again";
    // Stick gives null for a missing name, so being unequal to an empty json means the plank
    // exists. This matters most after the run that pulled it.
    EXPECT_NE(Stick(game, "Stick_0"), json()) << "the plank is back";
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(MiniGameScenario, TheStoneOverTheFirstStageDogFallsOnItWhenItsShelfSlides) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 7, std::string("pref set ") + kHasDone + " 3, string\n"), 0);
  PopfallSession game(Headless(save));
  json scene = EnterStickStage(game);
  // The last of this stage's three sticks: sliding the wall wins, sliding the floor or this shelf
  // loses.
  Swipe(game, *Named(scene["sticks"], "StickStone"), 120, 0);
  game.Do("seconds 3");
  scene = game.Ask("minigame");
  EXPECT_EQ(scene["result"], -1);
  EXPECT_EQ((*Named(scene["actors"], "Dog"))["fail"], true);
  EXPECT_TRUE(Shown(game, "SmallGameFailWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheNoticeNamesLevelThreeAndGoesByItselfAndTheEntryShowsWhileAStageWaits) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  ToHomeScreen(game);
  game.Do("open SmallGameNoticeWindow");
  game.Do("seconds 1");
  const json notice = game.Ask("tree SmallGameNoticeWindow");
  EXPECT_EQ(test::FindText(notice, "TextDesc"), "Reach level 3 to play the mini-game!");
  EXPECT_EQ(test::FindText(notice, "TextTitle"), "Mini-game");
  game.Do("seconds 2");
  EXPECT_FALSE(Shown(game, "SmallGameNoticeWindow")) << "gone after its fade and two seconds";

  game.Do("open SmallGameEntryButton");
  game.Do("seconds 1");
  EXPECT_TRUE(test::NodeActive(game.Ask("tree SmallGameEntryButton"), "Group")) << "the first timed stage waits";
  // Remembers whichever window is in front, so the check holds wherever the entry button itself
  // sits among the windows.
  const std::string before = test::TopWindow(game.Ask("windows")["windows"]);
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 1");
  EXPECT_EQ(test::TopWindow(game.Ask("windows")["windows"]), before) << "its tap does nothing";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGameScenario, TheDogWearsItsWornPetOutfitAndItsFiguresPlayTheirAnimations) {
  struct Case {
    // Ids of the worn outfit in the saved comma form; empty means that nothing is written and the
    // default look is expected.
    const char* worn;
    const char* outfit;
  };
  for (const Case& c : {Case{"", "dog-pic-default"}, Case{"1,", "dog-pic-2"}}) {
    SCOPED_TRACE(c.outfit);
    SaveDir save;
    std::string extra = std::string("pref set ") + kHasDone + " 3, string\n";
    // The outfit is put on the owned list as well as worn, so "1," gives the owned list "0,1,".
    // Its picture carries a number one higher than the id: 1 shows as "dog-pic-2".
    if (*c.worn)
      extra += std::string("pref set zvkland_KeyHasGetPetFashion_PetManager 0,") + c.worn + " string\n" +
               "pref set zvkland_KeyIsUsingPetFashion_PetManager " + c.worn + " string\n";
    ASSERT_EQ(test::SetUpProfile(save, 7, extra), 0);
    PopfallSession game(Headless(save));
    json scene = EnterStickStage(game);
    EXPECT_EQ((*Named(scene["actors"], "Dog"))["outfit"], c.outfit);
    EXPECT_EQ((*Named(scene["actors"], "Rabbit"))["animation"], "idle");
    Swipe(game, *Named(scene["sticks"], "StickWall"), 0, -120);
    // Chosen to catch the dog on its way. Four seconds later it has arrived and stands in its
    // resting animation, while the rabbit has gone from "idle" to "happy".
    game.Do("seconds 1.6");
    EXPECT_EQ((*Named(game.Ask("minigame")["actors"], "Dog"))["animation"], "walk");
    game.Do("seconds 4");
    scene = game.Ask("minigame");
    EXPECT_EQ((*Named(scene["actors"], "Dog"))["animation"], "idle4");
    EXPECT_EQ((*Named(scene["actors"], "Rabbit"))["animation"], "happy");
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
