// The level designers' file tools as they meet them: `popfall tools ...` on the command line, the
// editor's convert panel, and the map's level-file check in editor mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/board_fixture.hpp"
#include "board/files/level_file.hpp"
#include "editor_root.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::EditorRoot;
using test::ReadAll;
using test::RunPopfall;

// Writes through the game's own LevelFile writer and creates the folders on the way, so a test can
// place a level in a subfolder that does not exist yet. The stream is a temporary, closed when the
// statement ends, so the bytes are on disk before popfall is started.
void Put(const fs::path& p, const LevelFile& f) {
  fs::create_directories(p.parent_path());
  const auto bytes = f.Write();
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The row gives nine cells. The default of 20 moves keeps the level out of the 步数太多 (too many
// moves) report, so these files are the ones that must not be named there.
LevelFile Cubes(int moves = 20) {
  return test::MakeLevel({"rrrrrrrrr"}, "cube,red,5,\n", "cube,yellow,1,100,\n", moves);
}

// A curtain the qox layout cannot carry, and a bowling pin the checker flags.
LevelFile WithCurtainAndBowling() {
  // 100 moves is enough to be listed in the 步数太多 report, which the tests compare whole.
  LevelFile f = Cubes(100);
  f.curtains.push_back({0, 0, 2, 1, {{int(EItemType::cube), 2, 3}}});
  // Added after the row's nine cubes, the pin makes ten cells, the count the converted file is
  // later checked for.
  LevelCellData pin;
  pin.x = 0;
  pin.y = 1;
  pin.kind = int(EItemType::bowling);
  f.cells.push_back(pin);
  return f;
}

// The last line holding the key wins, so a script that asks twice is judged by its final answer;
// null when no line has it. The result points into `lines`, so pass a named vector that outlives
// it, not the temporary from Json().
const json* Last(const std::vector<json>& lines, const char* key) {
  const json* found = nullptr;
  for (const json& j : lines)
    if (j.contains(key)) found = &j;
  return found;
}

TEST(LevelToolsScenario, CommandLineChecksAndConvertsAFolderWithASubfolder) {
  EditorRoot dirs;
  const fs::path levels = dirs.root / "levels", out = dirs.root / "out";
  Put(levels / "zvkland_level_0001.bytes", Cubes());
  Put(levels / "sub" / "zvkland_level_0002.bytes", WithCurtainAndBowling());

  test::RunResult check = RunPopfall("tools check-level-files '" + levels.string() + "' --reports '" + out.string() + "'");
  // What the checker finds goes into the reports, not the exit status: the bowling level is
  // flagged and the run still ends with 0.
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.out.find("2 level files listed, 2 checked, 0 skipped"), std::string::npos) << check.out;
  // A UTF-8 byte order mark, then name:moves and a comma for each level listed; the 20-move level
  // is absent. The \xBF escape ends at the z, which is no hex digit; a name starting with a digit
  // or a to f would be read into the escape.
  EXPECT_EQ(ReadAll(out / "步数太多.txt"), "\xEF\xBB\xBFzvkland_level_0002:100,");
  EXPECT_TRUE(fs::is_regular_file(out / "游戏目标检查.txt"));

  test::RunResult convert = RunPopfall("tools convert-level-files qox '" + levels.string() + "' '" + out.string() + "'");
  EXPECT_EQ(convert.status, 0) << convert.err;
  EXPECT_NE(convert.out.find("2 level files listed, 2 written, 0 skipped"), std::string::npos) << convert.out;
  EXPECT_NE(convert.out.find("curtains not carried: zvkland_level_0002"), std::string::npos) << convert.out;
  // The level from sub/ lands directly in to_qox, with zvkland_ in its name replaced by qox_.
  EXPECT_TRUE(fs::is_regular_file(out / "to_qox" / "qox_level_0002.bytes"));

  test::RunResult unknown = RunPopfall("tools convert-level-files zvk");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown layout zvk"), std::string::npos) << unknown.err;
  // Names the front does not run itself reach the game, which lists every tool.
  test::RunResult none = RunPopfall("tools no-such-tool");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("popfall tools check-guide-files"), std::string::npos) << none.err;
  test::RunResult help = RunPopfall("--help");
  EXPECT_NE(help.out.find("popfall tools convert-level-files"), std::string::npos);
}

TEST(LevelToolsScenario, ConvertPanelWritesTheQoxFilesAndSaysWhatItWroteAndSkipped) {
  EditorRoot editor;
  Put(editor.File("zvkland_level_0012"), WithCurtainAndBowling());
  Put(editor.root / "LevelFile" / "old" / "zvkland_level_0013.bytes", Cubes());
  // One byte is too short to be a level, so this file is the one counted as not converted beside
  // the two written.
  std::ofstream(editor.File("zvkland_level_0014"), std::ios::binary) << "\x07";
  // The three `windows` answers are taken with the panel open, after the conversion and after
  // closing, and are checked by that order below. The `editor` answer between them carries the
  // tip.
  const std::string script =
      "frames 300\n"
      "tap-node Button_Lv_Convert\nframes 30\nwindows\n"
      "tap-node ButtonConvert\nframes 5\neditor\nwindows\n"
      "tap-node ButtonClose\nframes 30\nwindows\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<json> windows;
  for (const json& j : r.Json())
    if (j.contains("windows")) windows.push_back(j["windows"]);
  ASSERT_EQ(windows.size(), 3u) << r.out;
  auto has = [](const json& list, const char* name) {
    for (const json& w : list)
      if (w["name"] == name) return true;
    return false;
  };
  EXPECT_TRUE(has(windows[0], "EditorConvertWindow"));
  EXPECT_TRUE(has(windows[1], "EditorConvertWindow")) << "the panel stays open";
  EXPECT_FALSE(has(windows[2], "EditorConvertWindow"));
  const std::vector<json> lines = r.Json();
  const json* state = Last(lines, "tip");
  ASSERT_TRUE(state);
  EXPECT_EQ((*state)["tip"],
            "New level files have been generated, quantity:2\nNot converted: 1\n"
            "Curtains not carried (the layout has no place for them): zvkland_level_0012");
  // Beside the data folder, without the header: the file starts with its cell count.
  const std::string qox = ReadAll(editor.root / "to_qox" / "qox_level_0012.bytes");
  ASSERT_GE(qox.size(), 4u);
  // Ten as a little-endian 32-bit number: nine cubes and the pin. The explicit length is needed,
  // since a string built from the bare literal would stop at its first zero byte.
  EXPECT_EQ(qox.substr(0, 4), std::string("\x0a\x00\x00\x00", 4));
  EXPECT_TRUE(fs::is_regular_file(editor.root / "to_qox" / "qox_level_0013.bytes"));
}

TEST(LevelToolsScenario, MapInEditorModeChecksTheLevelFilesAndShowsTheWrongItems) {
  EditorRoot editor;
  Put(editor.File("zvkland_level_0012"), WithCurtainAndBowling());
  Put(editor.File("zvkland_level_0013"), Cubes());
  // ButtonExit leaves the editor for the map, and the 600 frames give the scene time to load and
  // run its check before the state is asked for.
  const std::string script = "frames 300\ntap-node ButtonExit\nframes 600\nscene\nwindows\ntree InfoTipWindow\n";
  test::RunResult r = RunPopfall(editor.Args(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> lines = r.Json();
  const json* scene = Last(lines, "scene");
  ASSERT_TRUE(scene);
  EXPECT_EQ((*scene)["scene"], "level_Main");
  const json* windows = Last(lines, "windows");
  ASSERT_TRUE(windows);
  EXPECT_EQ((*windows)["windows"][0]["name"], "InfoTipWindow") << r.out;
  // The text sits deep inside the tree answer, so the raw output is searched. It says that the
  // item bowling is wrong and asks to check the item distribution.
  EXPECT_NE(r.out.find("错误的物品：bowling,请检查物品分布"), std::string::npos) << r.out;
  // Every report beside the data folder, the empty ones too.
  for (const char* title : {"游戏目标数量太多", "方块数量较少", "游戏目标统计", "物品分布", "步数太多", "传送", "滚动",
                            "游戏目标检查", "引导文件信息"})
    EXPECT_TRUE(fs::is_regular_file(editor.root / (std::string(title) + ".txt"))) << title;
  EXPECT_EQ(ReadAll(editor.root / "步数太多.txt"), "\xEF\xBB\xBFzvkland_level_0012:100,");
  // With no guide files the report still holds the mark, a count of 0 and two CRLF line ends.
  EXPECT_EQ(ReadAll(editor.root / "引导文件信息.txt"), "\xEF\xBB\xBF数量：0\r\n\r\n");
}

TEST(LevelToolsScenario, OutsideEditorModeTheMapChecksNothing) {
  EditorRoot game;
  Put(game.File("zvkland_level_0012"), WithCurtainAndBowling());
  // The same level that raises the pop-up in editor mode, given through --data-dir to an ordinary
  // headless run, so only the mode can explain the silence.
  test::RunResult r = RunPopfall(test::Headless(game.save, "--data-dir '" + (game.root / "data").string() + "'"),
                                 "frames 600\nscene\nwindows\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("InfoTipWindow"), std::string::npos) << r.out;
  // The 100-move level would be listed in this report, written beside the data folder, if the
  // check had run.
  EXPECT_FALSE(fs::exists(game.root / "步数太多.txt"));
}

}  // namespace
}  // namespace pf
