// A level designer fills in a level through the editor's panels with the mouse: the header,
// cards from the palette painted on the grid, goals, a curtain and the drops, then saves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/files/level_file.hpp"
#include "editor_root.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::RunPopfall;
using test::EditorRoot;
using test::SaveDir;

const json* Used(const json& state, int x, int y) {
  for (const json& c : state["used"])
    if (c["x"] == x && c["y"] == y) return &c;
  return nullptr;
}

TEST(EditorPanelsScenario, HeaderCardsGoalsCurtainAndDropsGoIntoTheSavedFile) {
  EditorRoot editor;
  const std::string script =
      "frames 300\n"
      "tap-node InputField_ID\ntype 9030\n"  // no shipped file: a fresh 9 x 9 board
      "tap-node InputField_Moves\ntype 150\n"  // clamped to 99
      "tap-node InputField_Moves\ntype 25\n"
      // A row of red cubes with one drag, a box, and a curtain put down and then edited.
      "scroll-to 4\ntap-node 4\neditor-paint 46 45 54 45\n"
      "scroll-to 31\ntap-node 31\neditor-cell 48 48\n"
      "scroll-to 161\ntap-node 161\neditor-cell 50 50\n"
      "scroll-to 160\ntap-node 160\neditor-cell 50 50\nframes 5\nwindows\n"
      "tap-node InputField_Width\ntype 2\n"
      "tap-node 1\ntap-node UI/Slot0/InputField_Num\ntype 3\ntap-node ButtonConfirm\nframes 5\n"
      // Goals: boxes (counted from the board) and red cubes, 9 of them; the same goal twice is refused.
      "tap-node Target0 0.1 0.5\nframes 5\ntap-node 10\nframes 30\n"
      "tap-node Target1 0.1 0.5\nframes 5\ntap-node 2\nframes 30\n"
      "tap-node TopGroup/Target1/InputField_Num\ntype 9\n"
      "tap-node Target2 0.1 0.5\nframes 5\ntap-node 2\nframes 30\n"
      "tap-node ButtonCheckTarget\n"
      // Play falls to the left; purple cubes join the drops.
      "tap-node ButtonDir2\n"
      "tap-node ButtonDropWeight\nframes 5\ntap-node UI/ScrollView/Content/4/InputField_Num\ntype 50\n"
      "tap-node ButtonClose\nframes 30\n"
      "tap-node ButtonSave\neditor cells\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  json state, windows;
  for (const json& j : r.Json()) {
    if (j.contains("used")) state = j;
    if (j.contains("windows")) windows = j["windows"];
  }
  ASSERT_TRUE(state.is_object()) << r.out;
  bool curtainsOpen = false;
  for (const json& w : windows) curtainsOpen |= w["name"] == "EditorCurtainsWindow";
  EXPECT_TRUE(curtainsOpen) << "the edit card opens the curtains panel of its cell";

  EXPECT_EQ(state["tip"], "Saved successfully:zvkland_level_9030");
  EXPECT_EQ(state["moves"], 25);
  EXPECT_EQ(state["targets"][0]["kind"], "box");
  EXPECT_EQ(state["targets"][0]["count"], 1);
  EXPECT_EQ(state["targets"][1]["kind"], "cube");
  EXPECT_EQ(state["targets"][1]["colour"], "red");
  EXPECT_EQ(state["targets"][1]["count"], 9);
  EXPECT_EQ(state["targets"][2]["kind"], "none") << "a goal another slot holds is refused";
  ASSERT_NE(Used(state, 46, 45), nullptr);
  EXPECT_EQ((*Used(state, 54, 45))["kind"], "cube");
  EXPECT_EQ((*Used(state, 48, 48))["kind"], "box");
  EXPECT_EQ((*Used(state, 50, 50))["curtain"]["w"], 2);

  // The level checker accepts the file; the file holds what the panels showed.
  test::RunResult check = RunPopfall("level check '" + editor.File("zvkland_level_9030").string() + "' --json");
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  const json report = json::parse(check.out, nullptr, false);
  ASSERT_TRUE(report.is_object()) << check.out;
  EXPECT_TRUE(report["errors"].empty()) << check.out;
  EXPECT_EQ(report["moves"], 25);

  std::string bytes = test::ReadAll(editor.File("zvkland_level_9030"));
  LevelReadResult read = LevelFile::Read(bytes);
  ASSERT_TRUE(read.file) << read.error;
  EXPECT_EQ(read.file->direction, 4);
  EXPECT_NE(read.file->dropText.find("cube,purple,1,50,"), std::string::npos) << read.file->dropText;
  EXPECT_NE(read.file->targetText.find("cube,red,9,"), std::string::npos) << read.file->targetText;
  ASSERT_EQ(read.file->curtains.size(), 1u);
  EXPECT_EQ(read.file->curtains[0].width, 2);
  EXPECT_EQ(read.file->curtains[0].entries[0].kind, int32_t(10));
  EXPECT_EQ(read.file->curtains[0].entries[0].colour, 1);
  EXPECT_EQ(read.file->curtains[0].entries[0].count, 3);
}

}  // namespace
}  // namespace pf
