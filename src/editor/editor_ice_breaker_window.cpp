/*
 * Sets how far an ice breaker runs and clears the cells in its way. The editor scene binds the
 * panel to a cell through SetCellData; from then on the field shows that cell's layers, and each
 * finished edit writes straight back to it. Confirming ends a pending edit, hides the window, then
 * erases the run worked out from the cell's kind and layers.
 */
#include "editor/editor_ice_breaker_window.hpp"

#include <algorithm>
#include <string>

#include "board/item_types.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void EditorIceBreakerWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {520, 400}, 0.5f);
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.16f}, {440, 60}, 38, "EdGuide_IceBreakerTitle");
  guide_ui::Label(ui, "TextHP", {0.28f, 0.45f}, {160, 60}, 30)->SetText("HP");
  guide_ui::Field(ui, "InputField_HP", {0.62f, 0.45f}, {220, 70});
  guide_ui::TextButton(ui, "ButtonConfirm", {0.5f, 0.8f}, {260, 90}, "art/ui/button_green.svg", "EdGuide_Confirm");
  window.AddComponent<EditorIceBreakerWindow>();
}

// The run lies on the side opposite to the kind's name: ice_breaker_left at (3, 5) with length 2
// gives (4, 5) and (5, 5). Counting starts at 1, so the breaker's own cell is not in the list and
// survives the erase.
std::vector<GridPos> EditorIceBreakerWindow::RunCells(int kind, GridPos at, int length) {
  GridPos step{0, 0};
  switch (static_cast<EItemType>(kind)) {
    case EItemType::ice_breaker_up: step = {0, -1}; break;
    case EItemType::ice_breaker_down: step = {0, 1}; break;
    case EItemType::ice_breaker_left: step = {1, 0}; break;
    case EItemType::ice_breaker_right: step = {-1, 0}; break;
    default: return {};
  }
  std::vector<GridPos> run;
  for (int i = 1; i <= length; ++i) {
    const GridPos p{at.x + step.x * i, at.y + step.y * i};
    // A long run stops at the edge of the editor's area instead of reaching past the grid.
    if (!LevelEditorScene::InEditorArea(p)) break;
    run.push_back(p);
  }
  return run;
}

void EditorIceBreakerWindow::Awake() {
  mInputField_HP = guide_ui::FindField(GetNode(), "InputField_HP");
  mButtonConfirm = guide_ui::FindButton(GetNode(), "ButtonConfirm");
  if (mInputField_HP) mInputField_HP->OnEndEdit([this](const std::string& t) { SetHP(t); });
  if (mButtonConfirm) mButtonConfirm->OnClick([this] { Confirm_Click(); });
  // ESC confirms as well, so it also clears the run; this panel has no way to cancel.
  mAc_ESC = [this](Node*) { Confirm_Click(); };
}

void EditorIceBreakerWindow::Start() {
  guide_ui::KeepCaptions(*this);
}

void EditorIceBreakerWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
  Show();
}

// Null until SetCellData has been called or while there is no editor scene. The cell is looked up
// on each use instead of keeping a pointer into the grid.
EditorCell* EditorIceBreakerWindow::Bound() const {
  auto* scene = LevelEditorScene::Instance();
  return bound_ && scene ? scene->Cell(cell_) : nullptr;
}

void EditorIceBreakerWindow::SetCellData(GridPos cell) {
  cell_ = cell;
  bound_ = true;
  Show();
}

void EditorIceBreakerWindow::Show() {
  if (!mInputField_HP) return;
  const EditorCell* cell = Bound();
  mInputField_HP->SetText(cell ? std::to_string(cell->layers) : "");
}

void EditorIceBreakerWindow::SetHP(const std::string& text) {
  EditorCell* cell = Bound();
  auto v = guide_ui::ReadWholeNumber(text, kMinRun);
  // Clamped before the cast, since layers is 8 bits wide: 300 becomes 99, while casting first
  // would wrap it to 44.
  if (cell && v) cell->layers = static_cast<uint8_t>(std::clamp(*v, kMinRun, kMaxRun));
  // Runs for rejected text too, which puts the stored number back in the field.
  Show();
}

void EditorIceBreakerWindow::Confirm_Click() {
  // Must come first: ending the edit calls SetHP, which stores the length that the erase below
  // reads.
  EditorInputField::EndFocusedEdit();  // a run length still being typed counts
  guide_ui::PlayClick();
  PanelHelper::Instance().HideWindow(kType);
  auto* scene = LevelEditorScene::Instance();
  const EditorCell* cell = Bound();
  if (!scene || !cell) return;
  // If the bound cell holds another kind, the run is empty and there is nothing to erase.
  scene->EraseElements(RunCells(cell->kind, cell_, cell->layers));
  scene->RefreshCells();
}

}  // namespace pf
