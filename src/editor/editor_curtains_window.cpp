/*
 * Builds and runs the panel that edits one curtain cell: its two sides, its goal slots and a
 * picker of goals. Slot and picker rows hold no level data beyond a copy for drawing; they call
 * back into the window, which writes to the cell and redraws through Refresh. The cell is looked
 * up by position at each use instead of being kept as a pointer, and edits do nothing until
 * SetCellData has bound one. As changes land in the cell at once, confirming merely closes the
 * panel.
 */
#include "editor/editor_curtains_window.hpp"

#include <algorithm>

#include "editor/editor_input_field.hpp"
#include "editor/editor_panels_ui.hpp"
#include "editor/editor_target_window.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {
constexpr float kSlot = 130;
// Seven picks of 86 with six gaps of 4 take 626 of the 640 wide list, so a larger pick needs fewer
// columns.
constexpr float kPick = 86;

void PlayClick() { AudioManager::Instance().PlaySound(editor_ui::kClickSound); }
}  // namespace

// ---- slot rows ----

void EditorCurtainsTargetElement::Init(EditorCurtainsWindow* root, int index) {
  // The index set here is what the slot's callbacks hand to the window, which uses it to address
  // the cell's contents.
  mRoot = root;
  index_ = index;
  Node& n = GetNode();
  mBG = n.GetComponent<Button>();
  if (Node* i = n.FindChild("Icon")) mIcon = i->GetComponent<Image>();
  if (Node* f = n.FindChild("InputField_Num")) mInputField_Num = f->GetComponent<EditorInputField>();
  mSelect = n.FindChild("Select");
  if (mBG)
    mBG->OnClick([this] {
      PlayClick();
      if (mRoot) mRoot->SelectSlot(index_);
    });
  if (mInputField_Num)
    mInputField_Num->OnEndEdit([this](const std::string& text) {
      PlayClick();
      int count = 0;
      // A parsed count goes through the window, whose Refresh then writes the stored number back
      // into this field.
      if (editor_ui::ParseField(text, count)) {
        if (mRoot) mRoot->EntryTargetNum(index_, count);
      } else {
        Show(entry_, Selected());  // not a whole number: the stored count stays
      }
    });
}

void EditorCurtainsTargetElement::Show(const LevelItemCount& entry, bool selected) {
  // The copy lets a rejected text be replaced by the last shown count without asking the cell.
  entry_ = entry;
  editor_ui::SetIcon(mIcon, EditorTargetWindow::IconOf(entry));
  if (mInputField_Num) mInputField_Num->SetText(std::to_string(entry.count));
  if (mSelect) mSelect->SetActive(selected);
}

// The mark's active state is the sole record of selection in a slot; a slot without a mark reads
// as unselected.
bool EditorCurtainsTargetElement::Selected() const { return mSelect && mSelect->ActiveSelf(); }

// ---- picker rows ----

void EditorCurtainsTargetElement2::Init(EditorCurtainsWindow* root) {
  mRoot = root;
  mBG = GetNode().GetComponent<Button>();
  if (Node* i = GetNode().FindChild("Icon")) mIcon = i->GetComponent<Image>();
  if (mBG)
    mBG->OnClick([this] {
      PlayClick();
      // The selected slot is asked for at the moment of the press, so one picker row serves
      // whichever slot is current.
      if (mRoot) mRoot->SetTarget(mRoot->SelectedSlot(), entry_);
    });
}

void EditorCurtainsTargetElement2::Show(const LevelItemCount& entry) {
  entry_ = entry;
  editor_ui::SetIcon(mIcon, entry.kind == 0 ? std::string("art/app/editor_panels/eraser.svg")
                                            : EditorTargetWindow::IconOf(entry));
}

// ---- panel ----

void EditorCurtainsWindow::Fill(Node& window) {
  // Names such as "Slot0", "Icon" and "InputField_Num" are the link between this layout and the
  // lookups in Awake and the rows' Init.
  Node* ui = editor_ui::Frame(window, kSortingOrder, {700, 1060});
  editor_ui::Label(ui, "TextTitle", {0.5f, 0.04f}, {500, 56}, 40, "EditorCurtains");
  editor_ui::Label(ui, "TextWidth", {0.1f, 0.11f}, {120, 44}, 28, "EditorWidth");  // left of its field
  EditorInputField::Make(ui, "InputField_Width", {0.34f, 0.11f}, {120, 56});
  editor_ui::Label(ui, "TextHeight", {0.57f, 0.11f}, {150, 44}, 28, "EditorHeight");
  EditorInputField::Make(ui, "InputField_Height", {0.78f, 0.11f}, {120, 56});
  for (int i = 0; i < kSlots; ++i) {
    // Centres fall at 0.17, 0.39, 0.61 and 0.83 of the 700 wide panel, 154 apart, which leaves 24
    // between slots 130 wide.
    Button* slot = ui::MakeButton(ui, "Slot" + std::to_string(i), "art/app/editor_panels/slot.svg", {kSlot, kSlot + 40},
                                  {0.17f + i * 0.22f, 0.24f});
    Node* s = &slot->GetNode();
    Image* mark = ui::MakeImage(s, "Select", "art/board/curtains/tick.svg", {0.85f, 0.12f}, {36, 36});
    // The mark lies over the slot's button and must not take the tap meant for it.
    mark->SetRaycastTarget(false);
    mark->GetNode().SetActive(false);
    editor_ui::Icon(s, "Icon", {0.5f, 0.36f}, {80, 80});
    EditorInputField::Make(s, "InputField_Num", {0.5f, 0.84f}, {110, 44});
    s->AddComponent<EditorCurtainsTargetElement>();
  }
  ScrollView* list = ui::MakeScrollView(ui, "ScrollView", {640, 600});
  list->SetMovement(ScrollView::Movement::Clamped);
  list->GetNode().Rect()->SetAnchoredPosition({0, 120});
  Node* content = &list->Content()->GetNode();
  auto* grid = content->GetComponent<LayoutGroup>();
  grid->SetKind(LayoutGroup::Kind::Grid);
  grid->SetCellSize({kPick, kPick});
  grid->SetColumns(7);
  grid->SetSpacing(4);
  // The rows are a fixed pool that Start fills from the target list. In seven columns, 101 rows
  // make 15 lines, 1346 high with their gaps, so the 600 high view scrolls.
  for (int i = 0; i < kPickerRows; ++i) {
    Button* row = ui::MakeButton(content, std::to_string(i), "art/app/editor_panels/slot.svg", {kPick, kPick});
    editor_ui::Icon(&row->GetNode(), "Icon", {0.5f, 0.5f}, {70, 70});
    row->GetNode().AddComponent<EditorCurtainsTargetElement2>();
  }
  editor_ui::TextButton(ui, "ButtonTargetCheck", {0.3f, 0.95f}, {240, 84}, "EditorCheck");
  editor_ui::TextButton(ui, "ButtonConfirm", {0.7f, 0.95f}, {240, 84}, "EditorConfirm", "art/ui/button_green.svg");
  window.AddComponent<EditorCurtainsWindow>();
}

void EditorCurtainsWindow::Awake() {
  Node& w = GetNode();
  if (Node* n = w.FindDeep("InputField_Width")) mInputField_Width = n->GetComponent<EditorInputField>();
  if (Node* n = w.FindDeep("InputField_Height")) mInputField_Height = n->GetComponent<EditorInputField>();
  mButtonConfirm = editor_ui::FindButton(w, "ButtonConfirm");
  mButtonTargetCheck = editor_ui::FindButton(w, "ButtonTargetCheck");
  if (Node* list = w.FindDeep("ScrollView")) mContent = list->FindChild("Content");
  // A slot that is not found is skipped, so a position in the list need not equal the slot's
  // index. Refresh therefore asks each slot for Index().
  for (int i = 0; i < kSlots; ++i)
    if (Node* n = w.FindDeep("Slot" + std::to_string(i)))
      if (auto* slot = n->GetComponent<EditorCurtainsTargetElement>()) {
        slot->Init(this, i);
        mTargetElementList.push_back(slot);
      }
  // Escape takes the confirm path because there is no pending state to throw away.
  mAc_ESC = [this](Node*) { Confirm_Click(); };
}

void EditorCurtainsWindow::Start() {
  editor_ui::LocaliseCaptions(*this);
  if (mInputField_Width) mInputField_Width->OnEndEdit([this](const std::string& t) { Width_EndEdit(t); });
  if (mInputField_Height) mInputField_Height->OnEndEdit([this](const std::string& t) { Height_EndEdit(t); });
  if (mButtonConfirm) mButtonConfirm->OnClick([this] { Confirm_Click(); });
  if (mButtonTargetCheck) mButtonTargetCheck->OnClick([this] { TargetCheck_Click(); });
  const auto& list = EditorTargetWindow::GetTargetList();
  // Rows receive their window first and their entries after, so a row that shows a goal can also
  // deliver it.
  mRows = editor_ui::CollectRows<EditorCurtainsTargetElement2>(mContent, kPickerRows, [this](auto& row) { row.Init(this); });
  editor_ui::FillRows(mRows, list, [](auto& row, const LevelItemCount& entry) { row.Show(entry); });
  // Shows a cell that was bound before this ran; with none bound it returns at once.
  Refresh();
}

// The bound flag keeps the default position from passing for a real choice of cell. Callers must
// expect null, both before binding and without a live scene.
EditorCell* EditorCurtainsWindow::Cell() const {
  LevelEditorScene* scene = LevelEditorScene::Instance();
  return scene && bound_ ? scene->Cell(cell_) : nullptr;
}

void EditorCurtainsWindow::SetCellData(GridPos cell) {
  cell_ = cell;
  bound_ = true;
  // Selection starts over at the first slot, so a choice made for an earlier cell does not steer
  // the next pick.
  mSelectIndex = 0;
  Refresh();
}

void EditorCurtainsWindow::SelectSlot(int slot) {
  // Taken without a range check; SetTarget tests the slot against the cell's contents before it
  // writes.
  mSelectIndex = slot;
  Refresh();
}

void EditorCurtainsWindow::Refresh() {
  EditorCell* cell = Cell();
  if (!cell) return;
  if (mInputField_Width) mInputField_Width->SetText(std::to_string(cell->curtainWidth));
  if (mInputField_Height) mInputField_Height->SetText(std::to_string(cell->curtainHeight));
  for (EditorCurtainsTargetElement* slot : mTargetElementList) {
    const int i = slot->Index();
    // Slots beyond the cell's contents are left as they are, which keeps the index below in range.
    if (i >= static_cast<int>(cell->contents.size())) continue;
    slot->Show(cell->contents[size_t(i)], i == mSelectIndex);
  }
}

void EditorCurtainsWindow::SideEndEdit(const std::string& text, bool width) {
  EditorCell* cell = Cell();
  int value = 1;
  // The clamp to 1..kMaxSide comes before the narrowing to uint8_t: a parsed 12 is stored as 9 and
  // cannot wrap.
  if (cell && editor_ui::ParseField(text, value, 1)) {
    (width ? cell->curtainWidth : cell->curtainHeight) = static_cast<uint8_t>(std::clamp(value, 1, kMaxSide));
    if (LevelEditorScene* scene = LevelEditorScene::Instance()) scene->RefreshCells();
  }
  // Runs for refused text too, so the field falls back to the stored side; after a 12 it reads 9.
  Refresh();
}

void EditorCurtainsWindow::Width_EndEdit(const std::string& text) { SideEndEdit(text, true); }
void EditorCurtainsWindow::Height_EndEdit(const std::string& text) { SideEndEdit(text, false); }

void EditorCurtainsWindow::EntryTargetNum(int slot, int count) {
  EditorCell* cell = Cell();
  if (cell && slot >= 0 && slot < static_cast<int>(cell->contents.size())) {
    cell->contents[size_t(slot)].count = count;
    // The tip does not block the edit: a count of 0 is already stored when it appears.
    if (count < 1) editor_ui::Tip(EditorTargetWindow::kCountTip + std::to_string(count));
  }
  Refresh();
}

void EditorCurtainsWindow::SetTarget(int slot, const LevelItemCount& entry) {
  EditorCell* cell = Cell();
  if (!cell || slot < 0 || slot >= static_cast<int>(cell->contents.size())) return;
  // AssignTarget works on the contents in place. When it refuses, the repeated tip shows and the
  // grid is not redrawn, while the Refresh below runs in either case.
  if (!EditorTargetWindow::AssignTarget(cell->contents.data(), cell->contents.size(), size_t(slot), entry))
    editor_ui::Tip(EditorTargetWindow::kRepeatedTip);
  else if (LevelEditorScene* scene = LevelEditorScene::Instance())
    scene->RefreshCells();
  Refresh();
}

void EditorCurtainsWindow::TargetCheck_Click() {
  PlayClick();
  LevelEditorScene* scene = LevelEditorScene::Instance();
  EditorCell* cell = Cell();
  if (!scene || !cell) return;
  // CheckTargets takes a vector, so the contents are copied out and back. The copy back writes as
  // many entries as the list then holds, so the check must not leave it longer than the contents.
  std::vector<LevelItemCount> list(cell->contents.begin(), cell->contents.end());
  scene->CheckTargets(list);
  std::copy(list.begin(), list.end(), cell->contents.begin());
  Refresh();
}

void EditorCurtainsWindow::Confirm_Click() {
  PlayClick();
  PanelHelper::Instance().HideWindow(kType);
}

}  // namespace pf
