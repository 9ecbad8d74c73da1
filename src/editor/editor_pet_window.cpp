/*
 * Edits the allowed pets and the recommended pet of one level. SetLevel copies the level's values
 * into selection_ and recommended_, the rows' taps change only these copies, and RefreshRows shows
 * them. Nothing reaches the progress manager until Close_Click accepts the selection.
 */
#include "editor/editor_pet_window.hpp"

#include <algorithm>

#include "editor/editor_guide_ui.hpp"
#include "editor/editor_pet_element.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// A row is 96 high, so this step leaves a gap of 8; eight rows need a list 832 high.
constexpr float kRowStep = 104;

}  // namespace

void EditorPetWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {660, 1100});
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.05f}, {560, 64}, 40, "EdGuide_PetTitle");
  Node* list = ui::MakeNode(ui, "List", {0.5f, 0.1f}, {600, kPetTypes * kRowStep});
  list->Rect()->SetPivot({0.5f, 0});
  guide_ui::TextButton(ui, "ButtonClose", {0.5f, 0.93f}, {260, 96}, "art/ui/button_green.svg", "EdGuide_Close");
  window.AddComponent<EditorPetWindow>();
}

void EditorPetWindow::Awake() {
  Node& w = GetNode();
  if (Node* list = w.FindDeep("List"))
    for (int type = 1; type <= kPetTypes; ++type) {
      // Rows are made here and not in Fill because each needs this component as its root.
      EditorPetElement* row = EditorPetElement::Make(list, type, this);
      row->GetNode().Rect()->SetAnchor({0.5f, 0});
      // Positions a row by its centre: type 1 lies at 52, type 2 at 156 and type 8 at 780.
      row->GetNode().Rect()->SetAnchoredPosition({0, kRowStep / 2 + float(type - 1) * kRowStep});
      mElementList.push_back(row);
    }
  mButtonClose = guide_ui::FindButton(w, "ButtonClose");
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void EditorPetWindow::Start() {
  guide_ui::KeepCaptions(*this);
}

void EditorPetWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
  // The main panel hands over the level in its open callback; by name alone it is the
  // edited level.
  if (auto* scene = LevelEditorScene::Instance()) SetLevel(scene->Info().levelId - 1);
  else RefreshRows();
}

void EditorPetWindow::SetLevel(int levelIndex) {
  levelIndex_ = levelIndex;
  selection_.clear();
  if (const LevelInfo* level = ProgressManager::Instance().GetLevel(levelIndex)) {
    selection_ = level->petList;
    recommended_ = level->suggestedPet;
  }
  RefreshRows();
}

// Sorting keeps the list independent of tap order: {1, 3} becomes {1, 2, 3} after a tap on 2, and
// {1, 3} again after the next. More than kMaxPets may be selected meanwhile, since the limit is
// checked on closing.
void EditorPetWindow::TogglePet(int petType) {
  auto at = std::find(selection_.begin(), selection_.end(), petType);
  if (at != selection_.end()) selection_.erase(at);
  else selection_.push_back(petType);
  std::sort(selection_.begin(), selection_.end());
  RefreshRows();
}

void EditorPetWindow::ToggleRecommend(int petType) {
  // Tapping the recommended pet again sets 0, which means none; another pet replaces it, so there
  // is at most one.
  recommended_ = recommended_ == petType ? 0 : petType;
  RefreshRows();
}

void EditorPetWindow::RefreshRows() {
  for (EditorPetElement* row : mElementList) {
    const bool selected = std::find(selection_.begin(), selection_.end(), row->Type()) != selection_.end();
    row->Refresh(selected, row->Type() == recommended_);
  }
}

void EditorPetWindow::Close_Click() {
  guide_ui::PlayClick();
  // Four selected pets give the tip and keep the panel open with nothing stored. The back key
  // takes this path as well.
  if (int(selection_.size()) > kMaxPets) {
    guide_ui::Tip("The number of pets cannot be greater than 3");
    return;
  }
  auto& progress = ProgressManager::Instance();
  progress.SetLevelPets(levelIndex_, selection_);
  progress.SetRecommendPet(levelIndex_, recommended_);
  // Emitted after both values are stored, so that listeners read the new ones.
  if (auto* scene = LevelEditorScene::Instance()) scene->LevelChanged.Emit();
  PanelHelper::Instance().HideWindow(kType);
}

}  // namespace pf
