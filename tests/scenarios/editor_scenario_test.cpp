// A level designer builds a level in the editor with the mouse, saves it, test-plays it and
// comes back to edit it further, all through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor_root.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::RunPopfall;
using test::EditorRoot;
using test::SaveDir;

// The lines printed by `editor`, in order.
std::vector<json> EditorStates(const test::RunResult& r) {
  std::vector<json> v;
  for (const json& j : r.Json())
    if (j.contains("file") && j.contains("targets")) v.push_back(j);
  return v;
}

int BoxesOnBoard(const json& board) {
  int n = 0;
  for (const json& e : board.value("elements", json::array()))
    if (e.value("kind", "") == "box") ++n;
  return n;
}

TEST(EditorScenario, BuildSaveTestPlayComeBackEditAndSaveAgain) {
  EditorRoot editor;
  const std::string script =
      "frames 300\n"
      "scene\n"
      // Level 7 by its id field; nothing edited yet, so the shipped level 7 opens.
      "tap-node InputField_ID\ntype 7\neditor\n"
      // A row of four boxes, painted with one drag.
      "scroll-to 31\ntap-node 31\neditor-paint 47 80 50 80\n"
      // The goal: boxes, counted from the board.
      "tap-node Target0 0.1 0.5\ntap-node 10\nframes 30\ntap-node ButtonCheckTarget\n"
      "tap-node ButtonSave\neditor\n"
      // Test play, then back to the editor through the pause window.
      "tap-node ButtonPlay\nframes 600\nscene\nboard\n"
      "tap-node ButtonConfig\nframes 30\ntap-node ButtonToEditor\nframes 200\nscene\neditor\n"
      // One more box, counted and saved.
      "scroll-to 31\ntap-node 31\neditor-cell 52 81\ntap-node ButtonCheckTarget\ntap-node ButtonSave\neditor cells\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<json> lines = r.Json();
  std::vector<json> states = EditorStates(r);
  ASSERT_EQ(states.size(), 4u) << r.out;

  EXPECT_EQ(states[0]["tip"], "");
  EXPECT_EQ(states[0]["cells"], 99);  // the shipped 9 x 11 board
  EXPECT_EQ(states[0]["moves"], 13);
  EXPECT_EQ(states[1]["tip"], "Saved successfully:zvkland_level_0007");
  EXPECT_EQ(states[1]["targets"][0]["kind"], "box");
  EXPECT_EQ(states[1]["targets"][0]["count"], 4);

  // The test play is level 7 from the edited file, in the gameplay scene with its HUD.
  std::vector<json> scenes, boards;
  for (const json& j : lines) {
    if (j.contains("scene")) scenes.push_back(j);
    if (j.contains("elements")) boards.push_back(j);
  }
  ASSERT_EQ(scenes.size(), 3u);
  EXPECT_EQ(scenes[0]["index"], 7);
  EXPECT_EQ(scenes[1]["index"], 5);
  EXPECT_EQ(scenes[2]["index"], 7);
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(BoxesOnBoard(boards[0]), 4);

  // Back in the editor, the same level with its boxes; the edit after it is saved too.
  EXPECT_EQ(states[2]["file"], "zvkland_level_0007");
  EXPECT_EQ(states[2]["targets"][0]["count"], 4);
  EXPECT_EQ(states[3]["tip"], "Saved successfully:zvkland_level_0007");
  EXPECT_EQ(states[3]["targets"][0]["count"], 5);

  // The saved file is one the level checker accepts.
  test::RunResult check = RunPopfall("level check '" + editor.File("zvkland_level_0007").string() + "' --json");
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

// Replaying from the test play's pause window asks first and then leaves like the HUD's quit:
// the confirmation, a life, the replay screen.
TEST(EditorScenario, ReplayFromThePauseWindowGoesThroughTheQuitConfirmation) {
  EditorRoot editor;
  const std::string script =
      "frames 300\n"
      "tap-node InputField_ID\ntype 7\n"
      "scroll-to 31\ntap-node 31\neditor-paint 47 80 50 80\n"
      "tap-node Target0 0.1 0.5\ntap-node 10\nframes 30\ntap-node ButtonCheckTarget\ntap-node ButtonSave\n"
      "tap-node ButtonPlay\nframes 600\nplayer\n"
      "tap-node ButtonConfig\nframes 30\ntap-node ButtonRePlay\nframes 30\nwindows\n"
      "tap-node ButtonQuit\nframes 60\nwindows\nplayer\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<json> windows, players;
  for (const json& j : r.Json()) {
    if (j.contains("windows")) windows.push_back(j["windows"]);
    if (j.contains("lives")) players.push_back(j);
  }
  ASSERT_EQ(windows.size(), 2u) << r.out;
  ASSERT_EQ(players.size(), 2u) << r.out;
  EXPECT_EQ(test::TopWindow(windows[0]), "QuitConfirmWindow");
  EXPECT_EQ(test::TopWindow(windows[1]), "ReplayWindow");
  EXPECT_EQ(players[1]["lives"].get<int>(), players[0]["lives"].get<int>() - 1);
}

TEST(EditorScenario, RefusesToTestPlayALevelWithoutARecordAndKeepsTheEditorOpen) {
  EditorRoot editor;
  const std::string script =
      "frames 300\ntap-node InputField_ID\ntype 99999\ntap-node ButtonPlay\nframes 120\nscene\neditor\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<json> states = EditorStates(r);
  ASSERT_EQ(states.size(), 1u) << r.out;
  EXPECT_NE(states[0]["tip"].get<std::string>().find("cannot be played"), std::string::npos) << states[0]["tip"];
  for (const json& j : r.Json())
    if (j.contains("scene")) { EXPECT_EQ(j["index"], 7); }
}

// A cell far off screen scrolls the editor for one frame; when a test play started by an
// earlier tap completes in that frame, the command reports the editor gone instead of
// drawing through the dead view.
TEST(EditorScenario, CellCommandAfterTheEditorGaveWayToATestPlayIsRefused) {
  EditorRoot editor;
  const std::string script =
      "seconds 6\neditor-cell 50 50\ntap 555 38\nframes 58\neditor-cell 50 280\nscene\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  EXPECT_NE(r.status, -1) << "the game died: " << r.err;
  EXPECT_NE(r.err.find("the level editor is not open"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace pf
