// The guides played through the driver as a player meets them: the first level's tip, the
// hammer lesson with its free use, the prop guide of a new player, the timed level's lesson,
// the pet-power tip over the preview, and guides that find nothing to point at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/files/level_file.hpp"
#include "board/level_rows.hpp"
#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Gives the step the driver reports for an open guide. The result is -1 both when the window is
// not open and when it reports no step, so a check against 0 or more also proves that the guide is
// up.
int Step(PopfallSession& game, const std::string& window) {
  // The reply needs a name of its own: looping straight over the "windows" entry of a temporary
  // reply would leave the loop reading a destroyed object. The loops over board elements below
  // keep their board in a local for the same reason.
  const json windows = game.Ask("windows");
  for (const json& w : windows["windows"])
    if (w.value("name", "") == window) return w.value("step", -1);
  return -1;
}

// A saved integer, 0 when nothing is saved.
int PrefInt(PopfallSession& game, const std::string& key) {
  const json j = game.Ask("pref get " + key);
  // "exists" is tested first because indexing a const json with a key it lacks is undefined. A
  // value that is not a number also reads as 0, so a 0 from here does not tell a saved zero from
  // an absent entry.
  return j.value("exists", false) && j["value"].is_number() ? j["value"].get<int>() : 0;
}

int MovesUsed(PopfallSession& game) { return game.Ask("board")["moves_used"].get<int>(); }

int CountEvents(const json& events, const std::string& name) {
  int n = 0;
  for (const json& e : events)
    if (e.value("name", "") == name) ++n;
  return n;
}

// A cube of a group that a tap clears.
std::pair<int, int> GroupCube(PopfallSession& game) {
  // Takes the first matching cube in the driver's element order, not the largest group. With no
  // group on the board the result is {-1, -1}, which TapAccepted passes on unchecked.
  const json board = game.Ask("board");
  for (const json& e : board["elements"])
    if (e["kind"] == "cube" && e.value("groupSize", 0) >= 2) return {e["x"].get<int>(), e["y"].get<int>()};
  return {-1, -1};
}

// Judges the tap by the move counter instead of the tap's own reply. An accepted tap is a real
// move: it spends one and changes the board, so cells read before this call are out of date
// afterwards.
bool TapAccepted(PopfallSession& game) {
  const int before = MovesUsed(game);
  const auto [x, y] = GroupCube(game);
  game.Ask("tap-cell " + std::to_string(x) + " " + std::to_string(y));
  return MovesUsed(game) > before;
}

// The level is the player's again: the board takes taps and the settings button opens the pause.
void ExpectLevelGivenBack(PopfallSession& game) {
  // Leaves one move spent and the pause window open, so it belongs at the end of a test.
  EXPECT_TRUE(TapAccepted(game)) << "the board takes taps";
  game.Do("seconds 2");
  game.Do("tap-node ButtonConfig");
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), "GamePauseWindow") << "the settings button is live";
}

TEST(TutorialScenario, AFreshProfileReadsTheFirstLevelsTipBeforeItsFirstTap) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 1")["started"], true);
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "GuideWindow_Simple");
  EXPECT_FALSE(TapAccepted(game)) << "no board tap while the tip shows";
  game.Do("back");
  EXPECT_EQ(Top(game), "GuideWindow_Simple") << "the back key is swallowed";
  game.Do("tap-node Next");
  game.Do("tap-node Next");  // a double tap ends it once
  game.Do("seconds 0.2");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "GuideWindow_Simple"));
  ExpectLevelGivenBack(game);
}

TEST(TutorialScenario, AWonLevelPlayedAgainShowsNoGuide) {
  SaveDir save;
  // Two levels are already won, which makes level 1 a replay. The wait below is the same two
  // frames after which the fresh profile's tip is expected.
  ASSERT_EQ(test::SetUpProfile(save, 2, test::kGuidesSeen), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 1")["started"], true);
  game.Do("frames 2");
  EXPECT_EQ(Top(game), "GameWindow");
  EXPECT_TRUE(TapAccepted(game));
}

TEST(TutorialScenario, TheHammerLessonGivesAHammerAndItsGuidedUseIsFree) {
  SaveDir save;
  // Nine wins make level 10 the next one. Starting from zero hammers means the 1 read below can
  // only come from the lesson's top-up.
  ASSERT_EQ(test::SetUpProfile(save, 9, std::string(test::kGuidesSeen) + "pref set zvk_KeyHammerNum_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 10")["started"], true);
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "GuideWindow_Hammer");
  EXPECT_EQ(Step(game, "GuideWindow_Hammer"), 0);
  EXPECT_EQ(PrefInt(game, "zvk_KeyHammerNum_PlayerDataManager"), 1) << "topped up to one";
  game.Do("back");
  game.Do("tap-node ButtonConfig");
  game.Do("frames 2");
  EXPECT_EQ(Top(game), "GuideWindow_Hammer") << "back key and settings do nothing";
  game.Ask("events");

  game.Do("tap-node PropHammer");
  game.Do("frames 2");
  EXPECT_EQ(Step(game, "GuideWindow_Hammer"), 1);
  // The refused cell has to be tried first: the accepted tap ends the lesson, and a refusal after
  // that would say nothing about the lit cell.
  EXPECT_FALSE(game.Ask("tap-cell 50 84").value("move", false)) << "only the lit cell takes the tap";
  EXPECT_TRUE(game.Ask("tap-cell 49 85").value("move", false));
  game.Do("seconds 0.3");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "GuideWindow_Hammer"));
  // The top-up went from 0 to 1, so a charged use would read 0 here.
  EXPECT_EQ(PrefInt(game, "zvk_KeyHammerNum_PlayerDataManager"), 1) << "the guided use is free";
  const json events = game.Ask("events");
  EXPECT_EQ(CountEvents(events["events"], "TutorialStepCompleted"), 1);
  ExpectLevelGivenBack(game);
}

// A level file whose bottom row holds a group of five reds: the tap makes a rocket.
std::string RocketLevel(const SaveDir& save) {
  LevelFile f;
  // The last string is the bottom row, so cell 0 0 is its leftmost red. The two rows above
  // alternate yellow and blue and the corner blue sits under a yellow, which leaves the five reds
  // as the only group at the start.
  f.cells = test::CellsFromRows({"ybybyb", "bybyby", "rrrrrb"}, [](char, LevelCellData&) {});
  // The board starts with seven blues against a goal of 30, so the level is still running after
  // the test's few taps.
  f.targetText = "cube,blue,30,\n";
  f.dropText = "cube,yellow,1,100,\ncube,blue,1,100,\n";
  f.moves = 10;
  f.scores = {100, 200, 300};
  // An output stream does not create missing folders; this call does, and it does nothing when the
  // folder is already there.
  std::filesystem::create_directories(save.Path());
  const std::string path = save.Path() + "/rocket_group.bytes";
  const auto bytes = f.Write();
  // Binary mode keeps the bytes from being translated as text. The unnamed stream closes at the
  // end of this statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  return path;
}

TEST(TutorialScenario, ANewPlayersFirstPropIsPointedOutAndTappingItEndsTheGuide) {
  SaveDir save;
  const std::string level = RocketLevel(save);
  PopfallSession game(Headless(save));
  game.Do("seconds 3");
  game.SkipGuides();
  game.Ask("pref set zvkland_KeyHasGuideSkill_PetManager 1");  // the first cat's skill guide is another test's
  ASSERT_EQ(game.Ask("level-file " + level)["started"], true);
  game.SkipGuides();
  EXPECT_EQ(PrefInt(game, "zvk_KeyFrontProp_TestBGuideManager"), 0);
  game.Ask("tap-cell 0 0 nowait");
  EXPECT_EQ(PrefInt(game, "zvk_KeyFrontProp_TestBGuideManager"), 1) << "saved before the guide shows";
  EXPECT_EQ(Top(game), "TestBGuide_Prop");
  game.Do("seconds 1.2");
  ASSERT_EQ(Step(game, "TestBGuide_Prop"), 2) << "the prop is pointed out after the pauses";
  // Stays null unless the loop finds a rocket, which is what the assertion after it tests. The
  // rocket's cell is read from the board instead of being assumed to be the tapped one.
  json rocket;
  const json board = game.Ask("board");
  for (const json& e : board["elements"])
    if (e["kind"] == "rocket") rocket = e;
  ASSERT_FALSE(rocket.is_null());
  game.Ask("tap-cell " + std::to_string(rocket["x"].get<int>()) + " " + std::to_string(rocket["y"].get<int>()));
  EXPECT_FALSE(test::Has(game.Ask("windows"), "TestBGuide_Prop"));
  EXPECT_TRUE(TapAccepted(game));
}

TEST(TutorialScenario, TheFirstTimedLevelStopsTheClockWhileItsLessonShows) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 3");
  game.SkipGuides();
  ASSERT_EQ(game.Ask("time-limited 1")["file"], "zvkland_level_21001");
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "Guide_TimeLimit_1_Window");
  // The whole window tree is kept and later compared as text, so a change in any node fails the
  // check, not just one in the clock's text.
  const json before = game.Ask("tree TimeLimitedLevelGamingWindow");
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("tree TimeLimitedLevelGamingWindow").dump(), before.dump()) << "the clock stands still";
  game.Do("tap-node Next");
  game.Do("frames 2");
  EXPECT_EQ(Step(game, "Guide_TimeLimit_1_Window"), 1) << "the clock counts: its step shows";
  game.Do("tap-node Next");
  game.Do("seconds 0.3");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "Guide_TimeLimit_1_Window"));
}

TEST(TutorialScenario, ThePetPowerTipOverTheTwentiethPreviewIgnoresEarlyTaps) {
  SaveDir save;
  // With 19 levels won, the play button leads to the preview of level 20. Pet power is set to zero
  // so that the value of at least 1 read below shows that the tip granted some.
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvkland_KeyPetPower_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  test::DismissEntryPopUps(game);
  game.Do("tap-node ButtonPlay");
  game.Do("frames 3");
  ASSERT_EQ(Top(game), "GuideWindow_PropUnlock");
  EXPECT_GE(PrefInt(game, "zvkland_KeyPetPower_PlayerDataManager"), 1);
  // Only a few frames have passed since the tip opened, so this tap falls inside the 0.8 s. The
  // one second waited afterwards puts the button tap beyond it.
  game.Do("tap 360 640");
  game.Do("frames 2");
  EXPECT_EQ(Top(game), "GuideWindow_PropUnlock") << "taps in the first 0.8 s do nothing";
  game.Do("seconds 1");
  game.Do("tap-node ButtonContinue");
  game.Do("seconds 0.3");
  EXPECT_EQ(Top(game), "LevelPreviewWindow");
}

// Guides opened where they find nothing to point at give the level back and close.
TEST(TutorialScenario, AGuideWithNothingToPointAtGivesTheLevelBack) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3, test::kGuidesSeen), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 4")["started"], true);
  game.Do("seconds 1");
  // The guides share one running level, so one that stayed open would still be there for the next.
  // The check inside does not stop the loop, and the guide's name in its message tells which one
  // failed.
  for (const char* guide : {"Guide_2_Window", "GuideWindow_Bubble", "TestBGuide_Combine"}) {
    game.Do(std::string("open ") + guide);  // no lit group off the first level, no touching props
    game.Do("seconds 0.6");
    EXPECT_FALSE(test::Has(game.Ask("windows"), guide)) << guide;
  }
  ExpectLevelGivenBack(game);
}

}  // namespace
}  // namespace pf
