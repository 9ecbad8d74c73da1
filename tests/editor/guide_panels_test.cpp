// The guide, difficulty-variant, pet and ice-breaker panels of the editor on a headless
// engine, over a private level-file folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core_fixture.hpp"
#include "editor/editor_difficulty_revise_add_one.hpp"
#include "editor/editor_difficulty_revise_window.hpp"
#include "editor/editor_guide_text.hpp"
#include "editor/editor_guide_white_item.hpp"
#include "editor/editor_guide_white_item_element.hpp"
#include "engine/ui/button.hpp"
#include "editor/editor_guide_window.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/input/pointer_router.hpp"
#include "editor/editor_guide_windows.hpp"
#include "editor/editor_ice_breaker_window.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/editor_level_element.hpp"
#include "editor/editor_pet_window.hpp"
#include "frame/frame_env.hpp"
#include "engine/scene/node.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Each test gets its own engine, level folder and editor scene, and drives the panels through the
// singletons they share. Level id 12 is the starting level, so the file names below end in 0012
// unless a test changes the id.
class EditorGuidePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEditorGuideWindows();
    Scenes().LoadBuilt("level_Editor", 7, [](Node&) {}, false);
    scene.Info().levelId = 12;
    // The progress manager outlives a single test, so it is thrown away before loading; otherwise
    // pets stored by an earlier test would still be there.
    ProgressManager::ResetInstanceForTest();
    ProgressManager::Instance().Load();
    Services().editorLevelFolder = [] { return LevelFilePaths::GetLevelFileFolder(); };
  }
  // The folder link, the progress singleton and the static fail number all live longer than the
  // fixture. Leaving any of them set would change what the next test starts from, since EditLevel
  // and the first guide test both change the fail number.
  void TearDown() override {
    Services().editorLevelFolder = nullptr;
    ProgressManager::ResetInstanceForTest();
    LevelEditorScene::SetFailNum(0);
  }
  // Opens the window by its type and steps two frames before looking it up. The result is null
  // when no such window exists, so callers assert on it before going on.
  template <class W>
  W* Open() {
    PanelHelper::Instance().OpenWindow(W::kType);
    env.Frames(2);
    Node* w = PanelHelper::Instance().GetWindow(W::kType);
    return w ? w->GetComponent<W>() : nullptr;
  }
  // Row objects that are not in use stay in mRows but are inactive, so only active rows count as
  // listed files.
  std::vector<std::string> Rows(EditorDifficultyReviseWindow& w) {
    std::vector<std::string> names;
    for (auto* row : w.mRows)
      if (row->GetNode().ActiveSelf()) names.push_back(row->Entry().fileName);
    return names;
  }

  // Members are destroyed in reverse order: the scene goes first, then its folder, and the engine
  // environment last.
  test::FrameEnv env;
  test::EditorFolder folder;
  LevelEditorScene scene;
};

// The fail number is 3 here, yet both tips name guide_0007 with no variant suffix: one guide
// serves all variants of a level.
TEST_F(EditorGuidePanels, MissingGuideStartsFromTheDefaultsAndSavesThemWhateverTheVariant) {
  LevelEditorScene::SetFailNum(3);
  scene.Info().levelId = 7;
  auto* w = Open<EditorGuideWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(scene.LastTip(), "Boot file does not exist:guide_0007");
  // Saving also closes the window, which the last expectation checks, so w is not used after this
  // call.
  w->SaveGuideFile();
  EXPECT_EQ(scene.LastTip(), "Save boot file succeeded:guide_0007");
  const std::string bytes = folder.Bytes("guide_0007");
  ASSERT_EQ(bytes.size(), 36u) << "x, y, n = 0 and 12 empty texts";
  GuideReadResult read = GuideData::Read(bytes);
  ASSERT_TRUE(read.guide);
  EXPECT_EQ(read.guide->textX, 0);
  EXPECT_EQ(read.guide->textY, 270);
  EXPECT_TRUE(read.guide->cells.empty());
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(EditorGuideWindow::kType));
}

// Tapping the markers for a, b and a again takes the guide's list through {a}, {a, b} and {b}: a
// second tap removes a cell instead of adding it twice.
TEST_F(EditorGuidePanels, HighlightedCellsToggleInTapOrderAndMarkersFollowThem) {
  scene.ReadFile("zvkland_level_9012");  // no file, shipped or edited: the 9 x 9 board
  auto* w = Open<EditorGuideWindow>();
  ASSERT_NE(w, nullptr);
  // The marker picture is an inactive child at first; it has to be shown and given a frame before
  // its 81 markers, 9 by 9, can be read.
  w->mWhiteItemObj->GetNode().SetActive(true);
  env.Frames(1);
  const auto& markers = w->mWhiteItemObj->Markers();
  ASSERT_EQ(markers.size(), 81u);
  const GridPos a = markers[0]->Position(), b = markers[5]->Position();
  markers[0]->mBG->Click();
  markers[5]->mBG->Click();
  markers[0]->mBG->Click();
  EXPECT_EQ(w->mData.cells, (std::vector<GridPos>{b}));
  EXPECT_FALSE(markers[0]->mSelect->ActiveSelf());
  EXPECT_TRUE(markers[5]->mSelect->ActiveSelf());
  // Shown again, the picture is rebuilt and marked as the guide says.
  w->mWhiteItemObj->GetNode().SetActive(false);
  w->mWhiteItemObj->GetNode().SetActive(true);
  env.Frames(1);
  int lit = 0;
  // Counting the lit markers over the whole picture also catches a stray mark on a cell that is
  // not in the guide.
  for (auto* m : w->mWhiteItemObj->Markers()) lit += m->mSelect->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(lit, 1);
  // If both markers had the same position, the list comparison above would not tell which tap was
  // undone.
  EXPECT_NE(a, b);
}

TEST_F(EditorGuidePanels, TextsAreStoredOneLineEachAndAnEmptyLanguageIsNamed) {
  EditorGuideText::Texts texts;
  texts.fill("x");
  // Both kinds of line break are dropped with nothing put in their place, so "a\r\nb\nc" becomes
  // "abc" and not "a b c".
  texts[3] = "a\r\nb\nc";
  EditorGuideText::StripLineBreaks(texts);
  EXPECT_EQ(texts[3], "abc");
  EXPECT_FALSE(EditorGuideText::HasEmptyText(texts));
  // One empty language among the twelve is enough; the last index is used so that a loop ending
  // early would be noticed.
  texts[11].clear();
  EXPECT_TRUE(EditorGuideText::HasEmptyText(texts));

  auto* w = Open<EditorGuideWindow>();
  ASSERT_NE(w, nullptr);
  w->mTextEntryObj->GetNode().SetActive(true);
  env.Frames(1);
  // Enter breaks the line while typing; the text is kept as one line when the panel closes.
  EditorInputField& field = *w->mTextEntryObj->mInputFields[0];
  field.Focus();
  // Typed text reaches whichever field has the focus. In this field a newline is part of the text
  // and does not end editing, so the focus must still be here afterwards.
  Pointer().Typed.Emit(std::string("Hel\nlo\n"));
  EXPECT_EQ(field.GetText(), "Hel\nlo\n");
  EXPECT_EQ(EditorInputField::Focused(), &field);
  // Closing strips "Hel\nlo\n" to "Hello" and stores it in the guide. The other languages are
  // still empty, so the tip appears, but it is only a warning and the panel closes all the same.
  w->mTextEntryObj->Close_Click();
  EXPECT_EQ(w->mData.texts[0], "Hello");
  EXPECT_EQ(scene.LastTip(), "Tip: multilingual text is not set");
  EXPECT_FALSE(w->mTextEntryObj->GetNode().ActiveSelf());
}

TEST_F(EditorGuidePanels, AGuideTooBigForTheWriteBufferIsRefusedAndTheOldFileKept) {
  folder.Put("guide_0012", "old");
  GuideData big;
  // Twelve texts of 9000 characters make 108000, which is more than the limit of 102400 named in
  // the message.
  big.texts.fill(std::string(9000, 'a'));
  std::string why;
  // The size has to be checked before the target is opened for writing; a file truncated first
  // would have lost its old contents by the time of the refusal.
  EXPECT_FALSE(EditorGuideWindow::WriteGuideFile(folder.LevelFile("guide_0012").string(), big, &why));
  EXPECT_NE(why.find("102400"), std::string::npos) << why;
  EXPECT_EQ(folder.Bytes("guide_0012"), "old");
}

TEST_F(EditorGuidePanels, VariantListIsSortedAndCappedAndFilesAreMadeMovedAndDeleted) {
  const std::string level = std::string(4522, '\x01');
  // The files are put in out of order, and level 13 is there to show that another level's file
  // does not get into level 12's list.
  folder.Put("zvkland_level_0012", level);
  folder.Put("zvkland_level_0012_3", level);
  folder.Put("zvkland_level_0012_1", level);
  folder.Put("zvkland_level_0013", level);
  auto* w = Open<EditorDifficultyReviseWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"zvkland_level_0012.bytes", "zvkland_level_0012_1.bytes",
                                                "zvkland_level_0012_3.bytes"}));
  EXPECT_FALSE(w->mRows[0]->mButtonDelete->GetNode().ActiveSelf()) << "the base file cannot be deleted";

  // The cases run in order on one folder: 0 is no valid variant, 3 is already there, and 2 is free
  // and gets created. A null tip means the message is not checked.
  struct Case {
    const char* typed;
    const char* tip;
  } cases[] = {{"0", "0 is invalid"},
               {"3", "The destination file already exists:"},
               {"2", nullptr}};
  auto* add = w->mCreateObj;
  add->GetNode().SetActive(true);
  for (const auto& c : cases) {
    add->GetNode().SetActive(true);
    add->mInputField_FailNum->SetText(c.typed);
    add->Create_Click();
    // Calling rfind with position 0 tests for a prefix, so whatever follows the expected words in
    // the tip is left out of the comparison.
    if (c.tip) { EXPECT_EQ(scene.LastTip().rfind(c.tip, 0), 0u) << c.typed << ": " << scene.LastTip(); }
  }
  EXPECT_EQ(folder.Bytes("zvkland_level_0012_2"), level);
  EXPECT_EQ(Rows(*w).size(), 4u) << "the new variant is listed at once";

  // The list is now base, 1, 2, 3, so row 2 is variant 2. After the rename it reads base, 1, 3, 5,
  // with the new name sorted to the end.
  w->mRows[2]->Rename("5");  // variant 2 becomes 5
  EXPECT_FALSE(fs::exists(folder.LevelFile("zvkland_level_0012_2")));
  EXPECT_EQ(Rows(*w).back(), "zvkland_level_0012_5.bytes");
  w->mRows[1]->Rename("3");  // onto an existing variant: nothing moves
  EXPECT_TRUE(fs::exists(folder.LevelFile("zvkland_level_0012_1")));
  w->mRows[1]->mButtonDelete->Click();
  EXPECT_FALSE(fs::exists(folder.LevelFile("zvkland_level_0012_1")));

  // Base, 3 and 5 are left, and variants 6 to 15 make thirteen files. They are written without the
  // panel knowing, so Refresh is needed before the cap of ten shows.
  for (int k = 6; k < 16; ++k) folder.Put("zvkland_level_0012_" + std::to_string(k), level);
  w->Refresh();
  EXPECT_EQ(Rows(*w).size(), 10u) << "the first ten files only";
}

TEST_F(EditorGuidePanels, EditingAVariantOpensItAndWritesTheCorrectionTable) {
  folder.Put("zvkland_level_0012", "x");
  folder.Put("zvkland_level_0012_2", "x");
  auto* w = Open<EditorDifficultyReviseWindow>();
  ASSERT_NE(w, nullptr);
  // Row 1 is the file with suffix 2, and that suffix becomes the fail number of the editor.
  w->EditLevel(w->mRows[1]->Entry());
  EXPECT_EQ(LevelEditorScene::FailNum(), 2);
  EXPECT_EQ(scene.LastTip(), "Difficulty correction file, saved successfully");
  // Binary mode keeps the carriage returns, so the comparison sees the bytes exactly as written.
  std::ifstream in(fs::path(LevelFilePaths::TablePath(DifficultyReviseTable::kFileName)), std::ios::binary);
  // The table starts with a UTF-8 byte order mark. The literal is split after it because a hex
  // escape takes in as many hex digits as follow, and would swallow the "12".
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\xEF\xBB\xBF" "12,2\r\n");
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(EditorDifficultyReviseWindow::kType));
}

TEST_F(EditorGuidePanels, PetsAreSortedAtMostThreeAreStoredAndTheRecommendationToggles) {
  // This test puts no level file in the folder, so the directory is made here for the pet table
  // that is written later.
  fs::create_directories(folder.LevelFile("any").parent_path());
  ProgressManager::Instance().SetLevelPets(11, {});
  auto* w = Open<EditorPetWindow>();
  ASSERT_NE(w, nullptr);
  // Progress counts levels from zero while the editor's ids start at one, so level id 12 is index
  // 11.
  EXPECT_EQ(w->LevelIndex(), 11);
  for (int pet : {5, 2, 3}) w->TogglePet(pet);
  EXPECT_EQ(w->Selection(), (std::vector<int>{2, 3, 5}));
  // Two taps on the same pet cancel out and leave 0, which stands for no recommendation.
  w->ToggleRecommend(3);
  w->ToggleRecommend(3);
  EXPECT_EQ(w->Recommended(), 0);
  w->ToggleRecommend(7);
  EXPECT_EQ(w->Selection(), (std::vector<int>{2, 3, 5})) << "recommending does not select";
  // A fourth pet can be selected; the limit is applied on closing. Then the tip is shown, nothing
  // is stored and the window stays open until the selection is back to three.
  w->TogglePet(8);
  w->Close_Click();
  EXPECT_EQ(scene.LastTip(), "The number of pets cannot be greater than 3");
  EXPECT_TRUE(ProgressManager::Instance().GetLevel(11)->petList.empty());
  EXPECT_TRUE(PanelHelper::Instance().IsOpen(EditorPetWindow::kType));
  w->TogglePet(8);
  w->Close_Click();
  EXPECT_EQ(ProgressManager::Instance().GetLevel(11)->petList, (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(ProgressManager::Instance().GetLevel(11)->suggestedPet, 7);
  std::ifstream in(fs::path(LevelFilePaths::TablePath("level_pet_txt.txt")), std::ios::binary);
  const std::string table(std::istreambuf_iterator<char>(in), {});
  // The row begins with the level id, 12, not the index, and has a comma after the last pet. The
  // line break in front of it makes sure that 12 is the whole first field.
  EXPECT_NE(table.find("\r\n12,2,3,5,\r\n"), std::string::npos);
}

// The run starts next to the piece and leaves out its own cell. The left kind runs towards larger
// x and the up kind towards smaller y; a kind that is no ice breaker has an empty run.
TEST(EditorIceBreakerRun, RunsAlongItsDirectionAndStopsAtTheEditorArea) {
  struct Case {
    EItemType kind;
    GridPos at;
    int length;
    std::vector<GridPos> run;
  } cases[] = {
      {EItemType::ice_breaker_left, {50, 60}, 3, {{51, 60}, {52, 60}, {53, 60}}},
      {EItemType::ice_breaker_right, {50, 60}, 2, {{49, 60}, {48, 60}}},
      {EItemType::ice_breaker_up, {50, 60}, 2, {{50, 59}, {50, 58}}},
      {EItemType::ice_breaker_down, {50, 60}, 1, {{50, 61}}},
      // 99 cells from near the edge end where the editor's area ends.
      {EItemType::ice_breaker_left, {58, 60}, 99, {{59, 60}, {60, 60}}},
      {EItemType::ice_breaker_up, {50, 11}, 99, {{50, 10}}},
      {EItemType::rocket, {50, 60}, 3, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EditorIceBreakerWindow::RunCells(int(c.kind), c.at, c.length), c.run) << int(c.kind) << " at " << c.at.x;
}

TEST_F(EditorGuidePanels, IceBreakerLengthIsClampedAndConfirmClearsItsRun) {
  scene.ReadFile("zvkland_level_9012");  // no file, shipped or edited: the 9 x 9 board
  // The bounds are worked out on request, so they must be updated after the board is read and
  // before the corner is taken from them.
  scene.UpdateUsedBounds();
  const BoardBounds b = scene.Info().usedBounds;
  const GridPos at{b.minX, b.minY};
  scene.ApplyCard(test::Card(EItemType::ice_breaker_left), at);
  // Three cubes are laid although the final length is 2, so that the third one shows where
  // clearing stops.
  for (int dx = 1; dx <= 3; ++dx) scene.ApplyCard(test::Card(EItemType::cube, EColorType::red), {at.x + dx, at.y});
  ASSERT_EQ(scene.Cell(at)->kind, int(EItemType::ice_breaker_left));
  auto* w = Open<EditorIceBreakerWindow>();
  ASSERT_NE(w, nullptr);
  w->SetCellData(at);
  // The cases build on each other: empty and 0 both give 1, 150 is cut to 99, and "x" is no
  // number, so the 99 stays.
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"", 1}, {"0", 1}, {"150", 99}, {"x", 99}, {"2", 2}};
  for (const auto& c : cases) {
    w->SetHP(c.typed);
    EXPECT_EQ(scene.Cell(at)->layers, c.stored) << c.typed;
  }
  // The length is 2 by now, so the cells one and two steps to the right are emptied and the cube
  // at three steps remains.
  w->Confirm_Click();
  EXPECT_EQ(scene.Cell(at.x + 1, at.y)->kind, 0);
  EXPECT_EQ(scene.Cell(at.x + 2, at.y)->kind, 0);
  EXPECT_EQ(scene.Cell(at.x + 3, at.y)->kind, int(EItemType::cube));
}

}  // namespace
}  // namespace pf
