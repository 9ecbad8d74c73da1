#include <gtest/gtest.h>

#include <filesystem>

#include "core_fixture.hpp"
#include "editor/card_edit_element.hpp"
#include "editor/editor_card_list.hpp"

namespace pf {
namespace {

using test::Card;
using test::EditorFolder;

// A fresh 9 x 9 board (x 46..54, y 45..53) with its bounds known.
struct Board {
  EditorFolder folder;
  LevelEditorScene scene;
  Board() { scene.ReadFile("zvkland_level_9050"); }
};

TEST(EditorPaint, ADragPaintsEachCellOnceAndAPressAgainPaintsAgain) {
  Board b;
  EditorCard eraser = Card(EItemType::none);
  b.scene.Cell(48, 48)->cage = 1;
  b.scene.Cell(48, 48)->teleport = 3;
  b.scene.SetSelectedCard(eraser);
  b.scene.Press({48, 48});
  b.scene.Hold({48, 48});  // the same cell again in one drag: nothing more comes off
  EXPECT_EQ(b.scene.Cell(48, 48)->teleport, 0);
  EXPECT_EQ(b.scene.Cell(48, 48)->cage, 1);
  b.scene.Release();
  b.scene.Press({48, 48});
  EXPECT_EQ(b.scene.Cell(48, 48)->cage, 0);
}

TEST(EditorPaint, BigElementsNeedRoomAndTheCellToolAddsAndDeletes) {
  Board b;
  EditorCard big = Card(EItemType::bear, EColorType::none, 2);
  b.scene.ApplyCard(big, {53, 52});
  EXPECT_EQ(b.scene.Cell(54, 53)->anchor, (GridPos{53, 52}));
  b.scene.ApplyCard(Card(EItemType::box), {54, 53});  // a box on a footprint cell takes the bear away
  EXPECT_EQ(b.scene.Cell(53, 52)->kind, 0);
  EXPECT_EQ(b.scene.Cell(54, 53)->kind, int32_t(EItemType::box));

  // The area's last column and row leave no room for a 2 x 2.
  for (int x = 40; x <= 60; ++x) b.scene.Cell(x, 50)->exists = 1;
  b.scene.RefreshCells();
  b.scene.ApplyCard(big, {60, 50});
  EXPECT_EQ(b.scene.Cell(60, 50)->kind, 0);

  EditorCard cellTool;
  cellTool.cellTool = true;
  b.scene.SetSelectedCard(cellTool);
  b.scene.Press({46, 45});  // an existing cell: the drag deletes
  b.scene.Hold({47, 45});
  b.scene.Release();
  EXPECT_FALSE(b.scene.Cell(46, 45)->exists);
  EXPECT_FALSE(b.scene.Cell(47, 45)->exists);
  b.scene.Press({46, 45});  // a missing one: the drag adds
  EXPECT_TRUE(b.scene.Cell(46, 45)->exists);
}

TEST(EditorPaint, CellsAboveTheBoardStayOnlyWithinTheDropGroups) {
  Board b;
  b.scene.Info().dropGroups = 1;
  b.scene.ApplyCard(Card(EItemType::box), {50, 60});  // 7 rows above the top row 53
  b.scene.RefreshCells();
  EXPECT_EQ(b.scene.Cell(50, 60)->kind, int32_t(EItemType::box));
  b.scene.Info().dropGroups = 0;
  b.scene.RefreshCells();
  EXPECT_EQ(b.scene.Cell(50, 60)->kind, 0);
}

TEST(EditorRead, ChangesSmallChickenIntoACakeBoxAndTipsSkippedRecords) {
  EditorFolder folder;
  LevelFile f;
  f.targetText = "cakeBox,none,1,\n";
  f.dropText = "cube,red,1,100,\n";
  f.moves = 5;
  f.scores = {10, 10, 10};
  LevelCellData chick;
  chick.x = 50;
  chick.y = 50;
  chick.kind = int32_t(EItemType::smallChicken);
  LevelCellData off = chick;
  off.x = 5;
  f.cells = {chick, off};
  std::vector<uint8_t> bytes = f.Write();
  folder.Put("zvkland_level_0004", std::string(bytes.begin(), bytes.end()));
  LevelEditorScene scene;
  scene.ReadFile("zvkland_level_0004");
  EXPECT_EQ(scene.Cell(50, 50)->kind, int32_t(EItemType::cakeBox));
  EXPECT_EQ(scene.Cell(50, 50)->layers, 4);
  EXPECT_EQ(scene.LastTip(), "Records outside the editor area skipped:1");
}

TEST(EditorSave, AFailedWriteIsNeverReportedAsSaved) {
  EditorFolder folder;
  LevelEditorScene scene;
  scene.ReadFile("zvkland_level_9008");
  scene.Info().targets[0] = {int32_t(EItemType::gold_element), 0, 0};  // gold needs no count
  // A folder where the file should be: the write cannot replace it.
  std::filesystem::create_directories(folder.LevelFile("zvkland_level_9008"));
  EXPECT_FALSE(scene.SaveFile("zvkland_level_9008"));
  EXPECT_EQ(scene.LastTip().rfind("Save failed:zvkland_level_9008", 0), 0u) << scene.LastTip();
}

TEST(EditorSave, EachRefusalHasItsTip) {
  EditorFolder folder;
  LevelEditorScene scene;
  scene.ReadFile("zvkland_level_9009");
  scene.Info().targets[0] = {int32_t(EItemType::cube), 2, 0};  // a count of 0 is no goal
  scene.SaveFile("zvkland_level_9009");
  EXPECT_EQ(scene.LastTip(), "No level target set");
  scene.Info().targets[0].count = 3;
  for (auto& d : scene.Info().drops) d.weight = 0;
  scene.SaveFile("zvkland_level_9009");
  EXPECT_EQ(scene.LastTip(), "Drop data not set");
  scene.Info().drops[0].weight = 1;
  scene.Info().moves = 0;
  scene.SaveFile("zvkland_level_9009");
  EXPECT_EQ(scene.LastTip(), "The number of operation steps is not set");
  scene.Info().moves = 3;
  scene.Info().totalScore = 0;
  scene.SaveFile("zvkland_level_9009");
  EXPECT_EQ(scene.LastTip(), "Total score not set");
  EXPECT_FALSE(std::filesystem::exists(folder.LevelFile("zvkland_level_9009")));
}

TEST(EditorCellView, DropRowsShowTheBackButNeverCoordinates) {
  Board b;
  b.scene.Info().dropGroups = 1;
  b.scene.Info().showCoordinates = true;
  b.scene.RefreshCells();
  auto cellAt = [](GridPos) -> const CellData* { return nullptr; };
  CardEditElement onBoard, above;
  onBoard.Init(b.scene, cellAt);
  above.Init(b.scene, cellAt);
  onBoard.SetData(b.scene.Cell(50, 50));
  above.SetData(b.scene.Cell(50, 58));
  EXPECT_TRUE(onBoard.mTextPosShown);
  EXPECT_EQ(onBoard.mTextPos, "50 50");
  EXPECT_TRUE(above.mBG || above.mBG_1);
  EXPECT_FALSE(above.mTextPosShown);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Every element the palette paints must be seen in the grid: random colours included, and the
// fading looks (balloons, bombs, potions) drawn at once, as the editor never steps their fades.
TEST(EditorCellView, EveryPaletteElementIsDrawnInTheGrid) {
  Board b;
  auto cellAt = [](GridPos) -> const CellData* { return nullptr; };
  int checked = 0;
  for (const EditorCard& card : EditorCards()) {
    if (card.kind == EItemType::none || card.cellTool || card.panelTool || card.size != 1) continue;
    b.scene.ApplyCard(card, {50, 50});
    const EditorCell& cell = *b.scene.Cell(50, 50);
    if (cell.kind != int32_t(card.kind)) continue;  // covers and marks are not elements
    CardEditElement view;
    view.Init(b.scene, cellAt);
    view.SetData(&cell);
    DrawList list;
    view.AppendFront(list, BoardFrame{});
    int seen = 0;
    for (const DrawCommand& c : list.commands)
      if (c.kind == DrawCommand::Kind::Sprite && !c.sprite.sprite.empty() && c.alpha > 0.5f) ++seen;
    EXPECT_GT(seen, 0) << ItemTypeName(card.kind) << " colour " << int(card.colour) << " (" << card.label << ")";
    EXPECT_FALSE(CardEditElement::GetCellIcon(cell).sprite.empty()) << ItemTypeName(card.kind);
    ++checked;
  }
  EXPECT_GT(checked, 60);
}

}  // namespace
}  // namespace pf
