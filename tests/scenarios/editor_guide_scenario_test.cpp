// The editor's guide and difficulty-variant panels driven through the script driver as an
// author uses them: the files they write are the board's own formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "board/files/guide_data.hpp"
#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::Headless;
using test::ReadAll;
using test::RunPopfall;
using test::SaveDir;

// A data folder beside its own level-file folder: the editor writes next to the data it runs
// on, so each test gets a folder of its own with the game's data linked in.
class EditorFolders {
 public:
  // The process id separates test processes and the counter separates instances within one.
  // remove_all clears what an earlier process with the same id may have left, since copy_file
  // would fail on a file already there.
  EditorFolders() {
    root_ = fs::temp_directory_path() / ("popfall_editor_guide_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(counter_++));
    fs::remove_all(root_);
    fs::create_directories(root_ / "LevelFile");
    // The data folder is only linked, while the level file is a real copy in the folder the editor
    // writes to.
    fs::create_directory_symlink(fs::path(POPFALL_SOURCE_DIR) / "data", root_ / "data");
    fs::copy_file(fs::path(POPFALL_SOURCE_DIR) / "data/LevelData/zvkland_level_0001.bytes", Levels() / "zvkland_level_0001.bytes");
  }
  // remove_all deletes the symlink itself and does not follow it, so the source tree's data stays.
  ~EditorFolders() { fs::remove_all(root_); }
  fs::path Levels() const { return root_ / "LevelFile"; }
  // The link's path is passed, not its target, because the tests look for the written files in the
  // folder beside the link.
  std::string Args(const SaveDir& save) const { return Headless(save, "--data-dir '" + (root_ / "data").string() + "'"); }

 private:
  fs::path root_;
  static inline int counter_ = 0;
};

// Binary mode keeps byte order marks and CRLF as they are on disk. A file that cannot be opened
// reads as an empty string, so comparing two missing files would pass; check that a file exists
// first.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void ExpectCheckAccepts(const fs::path& file) {
  test::RunResult r = RunPopfall("level check '" + file.string() + "'");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find(": ok"), std::string::npos) << r.out;
}

TEST(EditorGuideScenario, GuideTypedThroughThePanelsIsWrittenReadBackAndSavedAgainByteForByte) {
  SaveDir save;
  EditorFolders folders;
  // The steps run in order within one process: text typed goes to the field tapped just before it,
  // and each sub-panel is closed before the next is opened. ButtonSave comes last, so the file
  // holds both the texts and the position.
  const std::string write =
      "seconds 4\n"
      "open EditorGuideWindow\nseconds 1\n"
      "tap-node ButtonSetText\n"
      "tap-node InputField_English\n"
      "type \"Tap two cubes\"\n"
      "tap-node InputField_SimplifiedChinese\n"
      "type \"点击两个方块\"\n"
      "tap-node TextEntry/ButtonClose\n"
      "tap-node ButtonSetPos\n"
      "tap-node InputField_X\n"
      "type -40\n"
      "tap-node InputField_Y\n"
      "type nope\n"  // no whole number: the position keeps its y
      "tap-node TextPos/UI/ButtonClose\n"
      "tap-node ButtonSave\n"
      "windows\n";
  test::RunResult r = RunPopfall(folders.Args(save), write);
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path guide = folders.Levels() / "guide_0001.bytes";
  ASSERT_TRUE(fs::exists(guide)) << r.err;

  // The expected bytes are put together by hand, not with GuideData, so a mistake shared by its
  // reader and writer would still show.
  std::string expected;
  // Low byte first: -40 is 0xFFFFFFD8 and is written as D8 FF FF FF. The cast to unsigned keeps
  // the sign out of the shift.
  auto int32 = [&](int32_t v) {
    for (int i = 0; i < 4; ++i) expected += char((uint32_t(v) >> (8 * i)) & 0xFF);
  };
  // The length takes two bytes, low byte first, and counts UTF-8 bytes, not characters: the six
  // Chinese characters below take 18 bytes, so their length is written as 12 00 in hex.
  auto text = [&](const std::string& t) {
    expected += char(t.size() & 0xFF);
    expected += char(t.size() >> 8);
    expected += t;
  };
  int32(-40);
  // The y the panel started with, since "nope" was not taken.
  int32(270);
  int32(0);
  text("Tap two cubes");
  text("点击两个方块");
  // The format has twelve text places whether filled or not. Ten empty ones add two zero bytes
  // each, so the whole file is 12 + 15 + 20 + 20 = 67 bytes.
  for (int i = 2; i < 12; ++i) text("");
  EXPECT_EQ(Bytes(guide), expected);
  ExpectCheckAccepts(guide);

  // Opened again, the panel starts from the file; saved unchanged it writes the same bytes.
  const std::string first = Bytes(guide);
  // The same folders are used again, so the panel finds the file of the first run. Its bytes were
  // copied beforehand because this save writes to the same path.
  r = RunPopfall(folders.Args(save), "seconds 4\nopen EditorGuideWindow\nseconds 1\ntap-node ButtonSave\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bytes(guide), first);
}

TEST(EditorGuideScenario, VariantMadeFromTheBaseFileAndTheCorrectionTableWithBomAndCrlf) {
  SaveDir save;
  EditorFolders folders;
  const std::string script =
      "seconds 4\n"
      "open EditorDifficultyReviseWindow\nseconds 1\n"
      "tap-node ButtonCreate\n"
      "tap-node InputField_FailNum\n"
      "type 2\n"
      "tap-node CreateObj/UI/ButtonCreate\n"
      "tree EditorDifficultyReviseWindow\n"
      "tap-node ButtonSave\n";
  test::RunResult r = RunPopfall(folders.Args(save), script);
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path base = folders.Levels() / "zvkland_level_0001.bytes";
  // The suffix _2 is the number typed into InputField_FailNum.
  const fs::path variant = folders.Levels() / "zvkland_level_0001_2.bytes";
  ASSERT_TRUE(fs::exists(variant));
  EXPECT_EQ(Bytes(variant), Bytes(base));
  ExpectCheckAccepts(variant);
  // The row pairs level 1 with the typed 2. The literal is split after \xBF because a hex escape
  // takes every hex digit that follows it, and would swallow the 1.
  EXPECT_EQ(Bytes(folders.Levels() / "difficulty_revise_txt.txt"), "\xEF\xBB\xBF" "1,2\r\n");
  // The list shows the base file and the new variant at once.
  EXPECT_NE(r.out.find("zvkland_level_0001_2.bytes"), std::string::npos);

  // A variant that exists is left as it is.
  r = RunPopfall(folders.Args(save),
                 "seconds 4\nopen EditorDifficultyReviseWindow\nseconds 1\ntap-node ButtonCreate\n"
                 "tap-node InputField_FailNum\ntype 2\ntap-node CreateObj/UI/ButtonCreate\nwindows\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bytes(variant), Bytes(base));
}

TEST(EditorGuideScenario, InTheEditorTheAuthorTapsCellsOfTheBoardPictureAndPicksTheLevelsPets) {
  SaveDir save;
  EditorFolders folders;
  // Level 1's board spans x 46-54 and y 79-89 in the editor's grid.
  const std::string script =
      "seconds 3\n"
      "open EditorGuideWindow\nseconds 1\n"
      "tap-node ButtonSetWhite\n"
      "tap-node Cell_50_84\n"
      "tap-node Cell_46_79\n"
      "tap-node Cell_50_84\n"
      "tap-node Cell_47_79\n"
      "tap-node WhiteItem/ButtonClose\n"
      "tap-node ButtonSave\n"
      "editor\n"
      "open EditorPetWindow\nseconds 1\n"
      "tap-node UI/List/Pet_pig/Button\n"
      "tap-node UI/List/Pet_cat/Button\n"
      "tap-node UI/List/Pet_panda/ButtonRecommend\n"
      "tap-node UI/ButtonClose\n";
  test::RunResult r = RunPopfall(folders.Args(save) + " --editor", script);
  ASSERT_EQ(r.status, 0) << r.err;
  // The ASSERT on the next line has to come before the guide is dereferenced, as a failed read
  // leaves it empty and fills error instead.
  GuideReadResult read = GuideData::Read(Bytes(folders.Levels() / "guide_0001.bytes"));
  ASSERT_TRUE(read.guide) << read.error;
  // A second tap on a cell takes it out again: 50,84 goes in, 46,79 follows, 50,84 is removed, and
  // 47,79 is added at the end.
  EXPECT_EQ(read.guide->cells, (std::vector<GridPos>{{46, 79}, {47, 79}})) << "in the order first tapped";
  EXPECT_NE(r.out.find("Save boot file succeeded:guide_0001"), std::string::npos) << r.out;
  const std::string pets = Bytes(folders.Levels() / "level_pet_txt.txt");
  // Two picked pets give two numbers after the leading 1, each followed by a comma. The "2," after
  // the line break shows that the table goes on with another row. Only the start is compared, as
  // the rest does not depend on the taps.
  EXPECT_EQ(pets.rfind("\xEF\xBB\xBF" "1,2,6,\r\n2,", 0), 0u) << pets.substr(0, 40);
  const std::string recommended = Bytes(folders.Levels() / "PetRecommendTxt.txt");
  // Unlike the row above, this one has no comma before the line break.
  EXPECT_EQ(recommended.rfind("\xEF\xBB\xBF" "1,3\r\n", 0), 0u) << recommended.substr(0, 40);
}

TEST(EditorGuideScenario, AssistPanelSetsCoinsExactlyAndAWipedSaveIsNotWrittenBack) {
  SaveDir save;
  const std::string script =
      "seconds 4\n"
      "open EditorAssistWindow\nseconds 1\n"
      "tap-node ButtonAddGold\n"
      "pref get zvk_KeyGold_PlayerDataManager\n"
      "tap-node ButtonAddGold\n"
      "pref get zvk_KeyGold_PlayerDataManager\n"
      "tap-node ButtonDataClear\n"
      "pref get zvk_KeyGold_PlayerDataManager\n";
  test::RunResult r = RunPopfall(Headless(save), script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> prefs;
  // Other commands may print JSON too; only objects with a "key" are counted as answers to pref
  // get.
  for (const auto& j : r.Json())
    if (j.contains("key")) prefs.push_back(j);
  // The wipe closes the game: nothing after it runs, and the store it left is empty.
  ASSERT_EQ(prefs.size(), 2u) << r.out;
  EXPECT_EQ(prefs[0]["value"], 9999);
  EXPECT_EQ(prefs[1]["value"], 9999) << "set, not added";
  // A new process on the same save folder sees only what reached the disk, so a write made while
  // the first game was closing would show up here.
  const test::RunResult next = RunPopfall(Headless(save), "pref get zvk_KeyGold_PlayerDataManager\n");
  ASSERT_EQ(next.status, 0) << next.err;
  // The size is asserted first because the next line indexes element 0.
  ASSERT_EQ(next.Json().size(), 1u) << next.out;
  EXPECT_FALSE(next.Json()[0]["exists"]) << "nothing was written back";
}

}  // namespace
}  // namespace pf
