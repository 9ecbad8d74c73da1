/*
 * Checks the editor's round trip between level files and the scene. ReadFile fills the cells,
 * targets, drops and curtains, cards or direct edits change them, and SaveFile writes the result
 * into the level-file folder. Results are compared as raw bytes and as parsed records, because the
 * order of records has to survive too. Tests that touch files create EditorFolder before the
 * scene, since it redirects the data folder from which the paths follow.
 */
#include <gtest/gtest.h>

#include "board/files/level_validator.hpp"
#include "core_fixture.hpp"

namespace pf {
namespace {

using test::Card;
using test::EditorFolder;

TEST(EditorLevelFilePaths, FolderIsBesideTheDataFolder) {
  struct Case {
    const char* data;
    // A trailing slash does not count as another level, and a bare relative name has the current
    // folder as its parent.
    const char* folder;
  } cases[] = {{"/a/b/app_Data", "/a/b/LevelFile/"}, {"/x/y/z/", "/x/y/LevelFile/"}, {"data", "./LevelFile/"}};
  for (const auto& c : cases) EXPECT_EQ(LevelFilePaths::FolderFor(c.data), c.folder) << c.data;
}

TEST(EditorLevelFilePaths, TablesCarryAByteOrderMarkAndCrLf) {
  // The literal is split after the mark because a hex escape takes in all hex digits that follow;
  // joined, \xBF would swallow the 12.
  EXPECT_EQ(LevelFilePaths::TableText({"12,2", "13,1"}), "\xEF\xBB\xBF" "12,2\r\n13,1\r\n");
}

TEST(EditorSave, RefusesWithoutTargetAndRoundTripsByteForByte) {
  EditorFolder folder;
  LevelEditorScene scene;
  scene.Info().levelId = 7;
  scene.ReadFile("zvkland_level_9007");  // no shipped file of that name either
  EXPECT_EQ(scene.LastTip(), "Level file does not exist:zvkland_level_9007");

  EXPECT_FALSE(scene.SaveFile("zvkland_level_0007"));
  EXPECT_EQ(scene.LastTip(), "No level target set");
  EXPECT_FALSE(std::filesystem::exists(folder.LevelFile("zvkland_level_0007")));

  // The goal of two boxes matches the two placed below.
  scene.Info().targets[0] = {int32_t(EItemType::box), 0, 2};
  scene.ApplyCard(Card(EItemType::box), {47, 46});
  scene.ApplyCard(Card(EItemType::box), {50, 50});
  // Size 2 from (52, 51) covers x 52..53 and y 51..52, so after reloading, (53, 52) must point
  // back to this anchor.
  scene.ApplyCard(Card(EItemType::bear, EColorType::none, 2), {52, 51});
  ASSERT_TRUE(scene.SaveFile("zvkland_level_0007"));
  EXPECT_EQ(scene.LastTip(), "Saved successfully:zvkland_level_0007");
  std::string first = folder.Bytes("zvkland_level_0007");
  ASSERT_GT(first.size(), 9u);
  // The explicit length is needed because the second byte is zero, where a plain C string would
  // end.
  EXPECT_EQ(first.substr(0, 9), std::string("\x07\x00zvkland", 9));
  LevelReport report = LevelValidator::CheckBytes(first, "zvkland_level_0007");
  EXPECT_TRUE(report.Ok()) << (report.errors.empty() ? "" : report.errors[0]);

  // A second scene proves that the values come from the file and not from the first scene's
  // memory.
  LevelEditorScene again;
  again.ReadFile("zvkland_level_0007");
  EXPECT_EQ(again.Cell(52, 51)->size, 2);
  EXPECT_EQ(again.Cell(53, 52)->anchor, (GridPos{52, 51}));
  ASSERT_TRUE(again.SaveFile("zvkland_level_0007"));
  EXPECT_EQ(folder.Bytes("zvkland_level_0007"), first);

  // A new file lists its cells as the shipped ones do: columns left to right, top row first.
  LevelReadResult read = LevelFile::Read(first);
  ASSERT_TRUE(read.file);
  const auto& cells = read.file->cells;
  // The default board is 9 x 9, x 46..54 and y 45..53. A cell's index is (x - 46) * 9 + (53 - y),
  // so index 1 is one row down and index 9 starts column 47.
  ASSERT_EQ(cells.size(), 81u);
  EXPECT_EQ(cells[0].x, 46);
  EXPECT_EQ(cells[0].y, 53);
  EXPECT_EQ(cells[1].y, 52);
  EXPECT_EQ(cells[9].x, 47);
}

TEST(EditorSave, ShippedLevelOpensFromTheDataAndSavesUnchanged) {
  // Level 273 has curtains; the board fills in record order, so any reordering changes play.
  for (const char* name : {"zvkland_level_0001", "zvkland_level_0123", "zvkland_level_0273"}) {
    EditorFolder folder;
    std::string shipped;
    ASSERT_TRUE(ReadLevelFileBytes(DataDir() + "/LevelData/" + name + ".bytes", shipped));
    LevelEditorScene scene;
    scene.ReadFile(name);
    // rfind with position 0 tests for a prefix: a result of 0 would mean the tip begins with the
    // missing-file message.
    EXPECT_NE(scene.LastTip().rfind("Level file does not exist", 0), 0u) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.LevelFile(name))) << "reading wrote " << name;
    ASSERT_TRUE(scene.SaveFile(name)) << scene.LastTip();
    EXPECT_EQ(folder.Bytes(name), shipped) << name;

    // An added cell goes after those the file listed, which keep their order.
    scene.ApplyCard(Card(EItemType::box), {47, 46});
    // In column order x 45 would come before column 46, so finding it last below shows that it was
    // appended, not sorted in.
    EditorCell* outside = scene.Cell(45, 80);
    outside->exists = 1;
    ASSERT_TRUE(scene.SaveFile(name));
    LevelReadResult before = LevelFile::Read(shipped), after = LevelFile::Read(folder.Bytes(name));
    ASSERT_TRUE(before.file && after.file);
    // Must stop on a mismatch, as the loop uses the old list's indexes on the new one.
    ASSERT_EQ(after.file->cells.size(), before.file->cells.size() + 1) << name;
    for (size_t i = 0; i < before.file->cells.size(); ++i) {
      EXPECT_EQ(after.file->cells[i].x, before.file->cells[i].x) << name << " cell " << i;
      EXPECT_EQ(after.file->cells[i].y, before.file->cells[i].y) << name << " cell " << i;
    }
    EXPECT_EQ(after.file->cells.back().x, 45);
  }
}

TEST(EditorSave, AFullSizeGridSavesWhole) {
  EditorFolder folder;
  LevelEditorScene scene;
  const BoardBounds a = LevelEditorScene::kEditorArea;
  for (int x = a.minX; x <= a.maxX; ++x)
    for (int y = a.minY; y <= a.maxY; ++y) {
      scene.Cell(x, y)->exists = 1;
      scene.Cell(x, y)->kind = int32_t(EItemType::box);
    }
  // The cells were written directly, without ApplyCard, so the scene is refreshed before saving.
  scene.RefreshCells();
  // One box in each of 21 x 281 cells makes 5901, the full count.
  scene.Info().targets[0] = {int32_t(EItemType::box), 0, 21 * 281};
  ASSERT_TRUE(scene.SaveFile("zvkland_level_0001"));
  std::string bytes = folder.Bytes("zvkland_level_0001");
  // At over 44 bytes a cell, a complete file exceeds 259644 bytes; a truncated one would fall
  // short.
  EXPECT_GT(bytes.size(), 21u * 281u * 44u);
  LevelReadResult read = LevelFile::Read(bytes);
  ASSERT_TRUE(read.file) << read.error;
  EXPECT_EQ(read.file->cells.size(), 21u * 281u);
}

TEST(EditorRead, SkipsRecordsOffTheAreaAndKeepsLaterCurtainsAligned) {
  EditorFolder folder;
  LevelFile f;
  f.targetText = "box,none,1,\nbroken line\n";
  f.dropText = "cube,red,1,100,\n";
  f.moves = 20;
  f.scores = {100, 100, 100};
  // Nine ordinary cells form a valid board around which the bad records are placed.
  for (int x = 46; x <= 48; ++x)
    for (int y = 45; y <= 47; ++y) {
      LevelCellData c;
      c.x = x;
      c.y = y;
      f.cells.push_back(c);
    }
  LevelCellData off;
  off.x = 99;
  off.y = 5;
  f.cells.push_back(off);
  LevelCellData big;  // a 3 x 3 anchored on the area's last column
  big.x = 60;
  big.y = 45;
  big.kind = int32_t(EItemType::can_group);
  big.size = 3;
  f.cells.push_back(big);
  // Curtain contents vary in length, so all five entries must be consumed even if the scene has no
  // use for some. Otherwise the next curtain would be read from the wrong position, and the cage
  // count of 3 checked below would be lost.
  LevelCurtain five{46, 45, 2, 2, std::vector<LevelItemCount>(5, LevelItemCount{int32_t(EItemType::box), 0, 1})};
  LevelCurtain after{47, 46, 1, 1, {LevelItemCount{int32_t(EItemType::cage), 0, 3}}};
  f.curtains = {five, after};
  std::vector<uint8_t> bytes = f.Write();
  folder.Put("zvkland_level_0003", std::string(bytes.begin(), bytes.end()));

  LevelEditorScene scene;
  scene.ReadFile("zvkland_level_0003");
  // The broken target line is skipped, and the list still has its four slots.
  EXPECT_EQ(scene.Info().targets.size(), 4u);
  EXPECT_EQ(scene.Info().targets[0].kind, int32_t(EItemType::box));
  EXPECT_TRUE(scene.Cell(47, 46)->curtain);
  EXPECT_EQ(scene.Cell(47, 46)->contents[0].kind, int32_t(EItemType::cage));
  EXPECT_EQ(scene.Cell(47, 46)->contents[0].count, 3);
  EXPECT_EQ(scene.Cell(46, 45)->curtainWidth, 2);
  EXPECT_EQ(scene.Info().moves, 20);
  // The drop line names red, so its weight lands in slot 1 and slot 0 stays at zero; slots are not
  // filled in line order.
  EXPECT_EQ(scene.Info().drops[1].weight, 100);  // red cube
  EXPECT_EQ(scene.Info().drops[0].weight, 0);
}

TEST(EditorCamera, NoScrollRangeGivesZero) {
  EditorFolder folder;
  LevelEditorScene scene;
  scene.ReadFile("zvkland_level_9099");
  // With nothing to scroll, dividing the offset by the range would be 0 / 0, and the resulting NaN
  // would fail this comparison.
  EXPECT_EQ(scene.GetCameraScroll(), 0.0f);
  // Drop groups add rows above the board, which gives the camera a range; scrolling to 1 then
  // reaches its far end.
  scene.Info().dropGroups = 2;
  scene.ScrollCamera(1);
  EXPECT_FLOAT_EQ(scene.GetCameraScroll(), 1.0f);
}

}  // namespace
}  // namespace pf
