// The editor's panels: the palette, the main panel, the goal picker, the curtains and drop
// panels, over a live editor and its level-file folder.
#include <gtest/gtest.h>

#include "editor/card_select_element.hpp"
#include "editor/card_select_window.hpp"
#include "editor/editor_card_list.hpp"
#include "editor/editor_curtains_window.hpp"
#include "editor/editor_drop_window.hpp"
#include "editor/editor_target_window.hpp"
#include "editor/level_editor_target_element.hpp"
#include "editor/level_editor_window.hpp"
#include "engine/resources/resources.hpp"
#include "panels_fixture.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

using K = EItemType;
using C = EColorType;

// Ids run from 0 to 186, which makes 187 cards. The table samples them, mostly where the kind,
// colour, layers or label changes, and the loop at the end covers the whole list.
TEST(EditorPalette, ListsEveryCardInOrderEachWithTheBoardsLook) {
  const auto& cards = EditorCards();
  ASSERT_EQ(cards.size(), 187u);
  struct Case {
    int id;
    K kind;
    C colour;
    int layers, size;
    const char* label;
  } cases[] = {{0, K::none, C::none, 0, 1, "board"},           {1, K::none, C::none, 0, 1, "delete"},
               {2, K::cube, C::autoMax, 1, 1, ""},             {8, K::cube, C::orange, 1, 1, ""},
               {11, K::rocket, C::none, 1, 1, "random"},       {34, K::box, C::yellow, 1, 1, ""},
               {51, K::box, C::orange, 3, 1, ""},              {54, K::box, C::autoMax, 3, 1, "Color 3"},
               {55, K::bear, C::none, 0, 2, "big"},            {100, K::can_group, C::none, 9, 2, ""},
               {101, K::big_rocket, C::yellow, 10, 1, ""},     {124, K::big_rocket, C::orange, 10, 1, ""},
               {134, K::nuclear_device, C::none, 8, 3, "核弹"}, {156, K::timeBomb, C::autoMax, 1, 1, "random"},
               {160, K::curtains, C::none, 1, 1, "edit"},      {164, K::ice_breaker_up, C::none, 1, 1, "编辑冰块"},
               {186, K::none, C::none, 1, 1, "out"}};
  for (const Case& c : cases) {
    const EditorCard& card = cards[size_t(c.id)];
    EXPECT_EQ(card.kind, c.kind) << c.id;
    EXPECT_EQ(card.colour, c.colour) << c.id;
    EXPECT_EQ(card.layers, c.layers) << c.id;
    EXPECT_EQ(card.size, c.size) << c.id;
    EXPECT_EQ(card.label, c.label) << c.id;
  }
  EXPECT_TRUE(cards[0].cellTool);
  EXPECT_TRUE(cards[160].panelTool && cards[164].panelTool && !cards[161].panelTool);
  EXPECT_EQ(cards[107].direction, int(EDir::down));
  EXPECT_EQ(cards[119].direction, int(EDir::right));
  // The teleport cards are checked at both ends: from id 169 to id 186 are 17 steps, which take
  // the teleport number from 1 to 18.
  EXPECT_EQ(cards[169].teleport, 1);
  EXPECT_EQ(cards[186].teleport, 18);
  // Sprites are looked up under the data folder, so it has to be set before the loop asks whether
  // they exist.
  SetDataDir(POPFALL_SOURCE_DIR "/data");
  for (const EditorCard& card : cards) {
    // A card's id is its place in the list; code that looks up cards by index, such as the table
    // above, depends on this.
    EXPECT_EQ(card.id, &card - cards.data());
    const auto look = CardLook(card);
    ASSERT_FALSE(look.empty()) << card.id;
    for (const CardLookPart& part : look) EXPECT_TRUE(Resources::SpriteExists(part.sprite)) << card.id << " " << part.sprite;
  }
}

// The arguments are the selected id, the content height and the visible height. The offset stops
// at content minus view: 1440 fits within 3000 - 925.4 = 2074.6, while id 186 is held at 2400 -
// 925.4 = 1474.6. An id of -1, for no selection, stays at the top.
TEST(EditorPalette, ScrollsTheSelectedRowToTheTopWithinTheRange) {
  EXPECT_FLOAT_EQ(CardSelectWindow::ScrollOffsetFor(120, 3000, 925.4f), 1440);
  EXPECT_FLOAT_EQ(CardSelectWindow::ScrollOffsetFor(186, 2400, 925.4f), 2400 - 925.4f);
  EXPECT_FLOAT_EQ(CardSelectWindow::ScrollOffsetFor(120, 500, 925.4f), 0);  // nothing to scroll
  EXPECT_FLOAT_EQ(CardSelectWindow::ScrollOffsetFor(-1, 3000, 925.4f), 0);
}

TEST(EditorGoals, CatalogueHoldsTheSixtySixGoalsAndRefusesRepeats) {
  const auto& list = EditorTargetWindow::GetTargetList();
  ASSERT_EQ(list.size(), 66u);
  EXPECT_EQ(list[0].kind, int(K::none));
  EXPECT_EQ(list[6].kind, int(K::cube));
  EXPECT_EQ(list[6].colour, uint8_t(C::orange));
  EXPECT_EQ(list[8].colour, uint8_t(C::autoMax));
  EXPECT_EQ(list[65].kind, int(K::nuclear_device));

  const LevelItemCount none{}, redCube{int(K::cube), uint8_t(C::red), 0}, box{int(K::box), 0, 0};
  // A pick replaces the kind and colour of a slot but not its count: box carries 0, yet slot 1
  // keeps its 7. A goal already held is refused even in its own slot, while none may be repeated
  // because several slots can be empty.
  struct Case {
    const char* what;
    size_t slot;
    LevelItemCount picked;
    bool ok;
    int kindAfter, countAfter;
  } cases[] = {{"a new goal takes the slot, its count stays", 1, box, true, int(K::box), 7},
               {"the same goal again in its own slot", 0, redCube, false, int(K::cube), 5},
               {"a goal another slot holds", 1, redCube, false, int(K::none), 7},
               {"none clears even beside another none", 0, none, true, int(K::none), 5},
               {"a slot past the list", 4, box, false, -1, -1}};
  for (const Case& c : cases) {
    // The slots are made anew for each case, so one pick cannot influence the next.
    LevelItemCount slots[4] = {{int(K::cube), uint8_t(C::red), 5}, {0, 0, 7}, {}, {}};
    EXPECT_EQ(EditorTargetWindow::AssignTarget(slots, 4, c.slot, c.picked), c.ok) << c.what;
    // The last case aims at slot 4 of an array of four, so there is no element to read back.
    if (c.slot < 4) {
      EXPECT_EQ(slots[c.slot].kind, c.kindAfter) << c.what;
      EXPECT_EQ(slots[c.slot].count, c.countAfter) << c.what;
    }
  }
}

class EditorPanels : public test::PanelsFixture {};

TEST_F(EditorPanels, PaletteTicksOneCardAndASecondTapPutsItDown) {
  CardSelectWindow* palette = Open<CardSelectWindow>();
  ASSERT_NE(palette, nullptr);
  ASSERT_EQ(palette->Rows().size(), 201u);
  // The window has 201 row objects for 187 cards; the 14 left over must stay hidden.
  for (size_t i = 0; i < 201; ++i) EXPECT_EQ(palette->Rows()[i]->GetNode().ActiveSelf(), i < 187) << i;
  // Rows follow the order of the cards, so row 12 is card 12, the bomb.
  CardSelectElement* bomb = palette->Rows()[12];
  Tap(bomb->mBG);
  ASSERT_NE(scene->SelectedCard(), nullptr);
  EXPECT_EQ(scene->SelectedCard()->kind, K::bomb);
  int ticked = 0;
  // Adding up the ticks over all rows shows that the bomb is the only card ticked.
  for (CardSelectElement* row : palette->Rows()) ticked += row->Ticked();
  EXPECT_EQ(ticked, 1);
  Tap(bomb->mBG);
  EXPECT_EQ(scene->SelectedCard(), nullptr);
  EXPECT_EQ(palette->SelectedId(), -1);
  EXPECT_FALSE(bomb->Ticked());
  // Up and down move it between its resting places.
  Tap(palette->mButtonUp);
  // At the upper resting place only the way down is offered, so the two buttons swap their
  // visibility.
  EXPECT_EQ(palette->Status(), EUIStatus::up);
  EXPECT_FALSE(palette->mButtonUp->GetNode().ActiveSelf());
  EXPECT_TRUE(palette->mButtonDown->GetNode().ActiveSelf());
}

TEST_F(EditorPanels, MainPanelFieldsStoreWhatTheyShow) {
  LevelEditorWindow* panel = Open<LevelEditorWindow>();
  ASSERT_NE(panel, nullptr);
  EditorLevelInfo& info = scene->Info();
  // A pointer to member lets one loop type into different fields of the same panel. The cases
  // follow on from each other: 150 is cut to 99, empty gives 0, and "x7" is no number, so the 0
  // stays and no tip appears.
  struct Case {
    EditorInputField* LevelEditorWindow::*field;
    const char* typed;
    const char* shown;
    const char* tip;
  } cases[] = {{&LevelEditorWindow::mInputField_Moves, "150", "99", ""},
               {&LevelEditorWindow::mInputField_Moves, "", "0", "Moves:0"},
               {&LevelEditorWindow::mInputField_Moves, "x7", "0", ""},
               {&LevelEditorWindow::mInputField_TimeBomb, "300", "255", ""},
               {&LevelEditorWindow::mInputField_TimeBomb, "-4", "0", "time bomber:0"},
               {&LevelEditorWindow::mInputField_MaxScore, "0", "0", "Total Score：0"},
               {&LevelEditorWindow::mInputField_DropGroup, "-2", "0", ""},
               {&LevelEditorWindow::mInputField_ScrollGroup, "3", "3", ""}};
  for (const Case& c : cases) {
    // With the tips cleared, an expected "" proves that this entry raised none, rather than
    // finding one from an earlier case.
    tips.clear();
    Type(panel->*c.field, c.typed);
    EXPECT_EQ((panel->*c.field)->GetText(), c.shown) << c.typed;
    EXPECT_EQ(LastTip(), c.tip) << c.typed;
  }
  // The stored values must agree with the last text shown in each field, so limits apply to the
  // data and not just to the display.
  EXPECT_EQ(info.moves, 0);
  EXPECT_EQ(info.timeBombCounter, 0);
  EXPECT_EQ(info.totalScore, 0);
  EXPECT_EQ(info.dropGroups, 0);
  EXPECT_EQ(info.scrollGroups, 3);

  // The time limit of a time-limited level is the game's own: shown, never a typed stand-in.
  Type(panel->mInputField_TimeLimit, "1000");
  // On a level without a time limit the field goes back to -1 whatever is typed.
  EXPECT_EQ(panel->mInputField_TimeLimit->GetText(), "-1");
  info.levelId = 21005 - 4;  // time-limited level index 0
  // The id was changed directly in the level info, so the panel must be told to read it again.
  panel->Refresh();
  EXPECT_EQ(panel->mInputField_TimeLimit->GetText(), "60");
  Type(panel->mInputField_TimeLimit, "1000");
  EXPECT_EQ(panel->mInputField_TimeLimit->GetText(), "60");
  // The typed 1000 is named as 900 in the tip, while the field goes back to the game's 60.
  EXPECT_EQ(LastTip(), "Time limit is fixed by the game, not saved:900");
}

TEST_F(EditorPanels, IdFieldReadsTheVariantAndStepsStayAboveZero) {
  LevelEditorWindow* panel = Open<LevelEditorWindow>();
  ASSERT_NE(panel, nullptr);
  // The part after the underscore is the variant: 12_3 asks for level 12, variant 3, and the level
  // number is padded to four digits in the file name. The id is kept even though there is no such
  // file.
  Type(panel->mInputField_ID, "12_3");
  EXPECT_EQ(LastTip(), "Level file does not exist:zvkland_level_0012_3");
  EXPECT_EQ(panel->mInputField_ID->GetText(), "12_3");
  // Refused input puts the last accepted id back in the field. A negative variant, as in "12_-1",
  // is refused in the same way as a bad level number.
  for (const char* bad : {"0", "_", "-3", "12_-1", "abc"}) {
    tips.clear();
    Type(panel->mInputField_ID, bad);
    EXPECT_EQ(LastTip(), "Level ID must be greater than 0") << bad;
    EXPECT_EQ(panel->mInputField_ID->GetText(), "12_3") << bad;
  }
  Type(panel->mInputField_ID, "1");
  tips.clear();
  // Stepping back from level 1 stays at 1, as ids start there.
  Tap(panel->mButtonLast);
  EXPECT_EQ(scene->Info().levelId, 1);
  // Nothing edited yet: the shipped level 1 (its top row is y 89) opens without a tip.
  EXPECT_TRUE(tips.empty()) << LastTip();
  // This cell belongs to the shipped level, so it shows that the level was really read and not
  // merely that no tip came up.
  EXPECT_EQ(scene->Cell(46, 89)->exists, 1);
  Tap(panel->mButtonNext);
  EXPECT_EQ(panel->mInputField_ID->GetText(), "2");
}

TEST_F(EditorPanels, TargetSlotsTakeThePickedGoalAndTheirCounts) {
  LevelEditorWindow* panel = Open<LevelEditorWindow>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->mTargetElementList.size(), 4u);
  Tap(panel->mTargetElementList[1]->mBG);
  Frames(1);
  // The tap has opened the picker already, so it is fetched from the helper instead of being
  // opened again.
  auto* picker = PanelHelper::Instance().GetWindow(EditorTargetWindow::kType)->GetComponent<EditorTargetWindow>();
  ASSERT_EQ(picker->Rows().size(), 101u);
  for (size_t i = 0; i < 101; ++i) EXPECT_EQ(picker->Rows()[i]->GetNode().ActiveSelf(), i < 66) << i;
  Tap(picker->Rows()[10]->mBG);  // box
  // Picking a goal closes the picker by itself; the frames give it time to finish before it is
  // checked.
  Frames(10);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(EditorTargetWindow::kType));
  EXPECT_EQ(scene->Info().targets[1].kind, int(K::box));
  Type(panel->mTargetElementList[1]->mInputField_Num, "");
  EXPECT_EQ(scene->Info().targets[1].count, 0);
  EXPECT_EQ(LastTip(), "Target number of levels:0");
  Type(panel->mTargetElementList[1]->mInputField_Num, "12");
  EXPECT_EQ(scene->Info().targets[1].count, 12);
  // The same goal for another slot is refused.
  panel->SetTarget(2, EditorTargetWindow::GetTargetList()[10]);
  EXPECT_EQ(LastTip(), EditorTargetWindow::kRepeatedTip);
  EXPECT_EQ(scene->Info().targets[2].kind, int(K::none));
}

TEST_F(EditorPanels, DropPanelWeighsEveryEntryOfAKeyAndShowsWhatIsStored) {
  // The copy is added before the panel opens, so that it gets a row of its own at the end of the
  // list.
  scene->Info().drops.push_back(scene->Info().drops[0]);  // a second entry with yellow's key
  EditorDropWindow* drops = Open<EditorDropWindow>();
  ASSERT_NE(drops, nullptr);
  const size_t count = scene->Info().drops.size();
  for (size_t i = 0; i < drops->Rows().size(); ++i) EXPECT_EQ(drops->Rows()[i]->GetNode().ActiveSelf(), i < count) << i;
  // The weight belongs to the key, so typing in the first row must change the first and the last
  // entry alike. Empty text counts as 0.
  Type(drops->Rows()[0]->mInputField_Num, "");
  EXPECT_EQ(scene->Info().drops[0].weight, 0);
  EXPECT_EQ(scene->Info().drops.back().weight, 0);
  Type(drops->Rows()[0]->mInputField_Num, "35");
  EXPECT_EQ(drops->Rows()[count - 1]->mInputField_Num->GetText(), "35");
  // Text that is no number leaves the weight at 100, and the field shows the stored value again.
  Type(drops->Rows()[1]->mInputField_Num, "many");
  EXPECT_EQ(scene->Info().drops[1].weight, 100);
  EXPECT_EQ(drops->Rows()[1]->mInputField_Num->GetText(), "100");
  Type(drops->mInputField_Num, "-3");
  // Unlike the group counts on the main panel, this number may be negative and is stored as typed.
  EXPECT_EQ(scene->Info().dropNumber, -3);
  // Closing hides it; reopening shows the stored values.
  Tap(drops->mButtonClose);
  Frames(10);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(EditorDropWindow::kType));
  drops = Open<EditorDropWindow>();
  EXPECT_EQ(drops->mInputField_Num->GetText(), "-3");
  EXPECT_EQ(drops->Rows()[0]->mInputField_Num->GetText(), "35");
}

TEST_F(EditorPanels, CurtainsPanelEditsTheBoundCell) {
  EditorCell* cell = scene->Cell(48, 48);
  ASSERT_NE(cell, nullptr);
  cell->curtain = true;
  EditorCurtainsWindow* curtains = Open<EditorCurtainsWindow>();
  ASSERT_NE(curtains, nullptr);
  // The panel edits the cell it is bound to, so this has to come before any typing.
  curtains->SetCellData({48, 48});
  // The width is held between 1 and 9: 0 and empty give 1, and 15 gives 9. "wide" is no number, so
  // the 4 from the case before it stays.
  struct Case {
    const char* typed;
    int stored;
  } sides[] = {{"0", 1}, {"15", 9}, {"", 1}, {"4", 4}, {"wide", 4}};
  for (const Case& c : sides) {
    Type(curtains->mInputField_Width, c.typed);
    EXPECT_EQ(cell->curtainWidth, c.stored) << c.typed;
    EXPECT_EQ(curtains->mInputField_Width->GetText(), std::to_string(c.stored)) << c.typed;
  }
  Type(curtains->mInputField_Height, "3");
  EXPECT_EQ(cell->curtainHeight, 3);
  // Slot 2, a red cube, counted 0 with the tip.
  Tap(curtains->Slots()[2]->mBG);
  EXPECT_EQ(curtains->SelectedSlot(), 2);
  Tap(curtains->PickerRows()[2]->mBG);
  EXPECT_EQ(cell->contents[2].kind, int(K::cube));
  EXPECT_EQ(cell->contents[2].colour, uint8_t(C::red));
  Type(curtains->Slots()[2]->mInputField_Num, "");
  EXPECT_EQ(cell->contents[2].count, 0);
  EXPECT_EQ(LastTip(), "Target number of levels:0");
  // Picking the goal that the slot already holds counts as a repeat, just as in AssignTarget.
  Tap(curtains->PickerRows()[2]->mBG);
  EXPECT_EQ(LastTip(), EditorTargetWindow::kRepeatedTip);
  // None clears the slot while other slots hold none too.
  Tap(curtains->PickerRows()[0]->mBG);
  EXPECT_EQ(cell->contents[2].kind, int(K::none));
  // Binding again selects slot 0.
  curtains->SetCellData({48, 48});
  EXPECT_EQ(curtains->SelectedSlot(), 0);
  Tap(curtains->mButtonConfirm);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(EditorCurtainsWindow::kType));
}

}  // namespace
}  // namespace pf
