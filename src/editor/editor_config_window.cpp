/*
 * Builds the level header dialog and moves its three fields to and from the live editor's
 * EditorLevelInfo. Fill lays out a tree of named nodes, Awake finds them again by those names, and
 * OnEnable loads the fields from the scene. Until Confirm_Click runs, edits exist in the fields
 * alone, which is why Cancel_Click has nothing to undo.
 */
#include "editor/editor_config_window.hpp"

#include "editor/editor_dialog_layout.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/number_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"

namespace pf {

using namespace editor_layout;

// The node names given here are the ones Awake searches for, so a rename has to be made in both
// places, or the pointer stays null and its control goes unused.
void EditorConfigWindow::Fill(Node& window) {
  Node* ui = MakeDialog(window, kSortingOrder, {660, 640});
  MakeCaption(ui, "TextTitle", "EditorConfigTitle", "Level header", {0.5f, 0.09f}, {560, 64}, 42);
  MakeCaption(ui, "TextTarget", "EditorConfigTargets", "Targets", {0.5f, 0.2f}, {560, 44}, 30);
  EditorInputField::Make(ui, "InputField_Target", {0.5f, 0.29f}, {580, 64}, 24);
  MakeCaption(ui, "TextCount", "EditorConfigMoves", "Moves", {0.5f, 0.39f}, {560, 44}, 30);
  EditorInputField::Make(ui, "InputField_Count", {0.5f, 0.48f}, {240, 64});
  MakeCaption(ui, "TextDrop", "EditorConfigDrops", "Drops", {0.5f, 0.58f}, {560, 44}, 30);
  EditorInputField::Make(ui, "InputField_Drop", {0.5f, 0.67f}, {580, 64}, 24);
  MakeTextButton(ui, "ButtonConfirm", "art/ui/button_green.svg", "EditorDialogConfirm", "OK", {0.3f, 0.86f});
  MakeTextButton(ui, "ButtonCancel", "art/ui/button_grey.svg", "EditorDialogCancel", "Cancel", {0.7f, 0.86f});
  // Added last, when the nodes Awake looks up already stand.
  window.AddComponent<EditorConfigWindow>();
}

// Swaps one character for one, so a trailing line break survives the round trip. The semicolon is
// thereby reserved as the separator: one typed into a field comes back as a line break.
std::string EditorConfigWindow::ToField(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '\n' ? ';' : c;
  return s;
}

std::string EditorConfigWindow::FromField(const std::string& field) {
  std::string s;
  for (char c : field) s += c == ';' ? '\n' : c;
  return s;
}

void EditorConfigWindow::Awake() {
  Node& w = GetNode();
  auto field = [&](const char* name) -> EditorInputField* {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<EditorInputField>() : nullptr;
  };
  mInputField_Target = field("InputField_Target");
  mInputField_Count = field("InputField_Count");
  mInputField_Drop = field("InputField_Drop");
  mButtonConfirm = FindButton(w, "ButtonConfirm");
  mButtonCancel = FindButton(w, "ButtonCancel");
  if (mButtonConfirm) mButtonConfirm->OnClick([this] { Confirm_Click(); });
  if (mButtonCancel) mButtonCancel->OnClick([this] { Cancel_Click(); });
  mAc_ESC = [this](Node*) { Cancel_Click(); };
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyCaptions(GetNode()); });
}

// Reloading on show drops whatever a cancelled edit left in the fields. Without a live scene the
// captions are still applied and the fields keep their text.
void EditorConfigWindow::OnEnable() {
  WindowBase::OnEnable();
  ApplyCaptions(GetNode());
  LevelEditorScene* scene = LevelEditorScene::Instance();
  if (!scene) return;
  const EditorLevelInfo& info = scene->Info();
  if (mInputField_Target) mInputField_Target->SetText(ToField(info.targetText));
  if (mInputField_Count) mInputField_Count->SetText(std::to_string(info.moves));
  if (mInputField_Drop) mInputField_Drop->SetText(ToField(info.dropText));
}

void EditorConfigWindow::Confirm_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // An edit still in focus has to end before the texts are read below.
  EditorInputField::EndFocusedEdit();
  LevelEditorScene* scene = LevelEditorScene::Instance();
  if (!scene) return;
  EditorLevelInfo& info = scene->Info();
  if (mInputField_Target) info.targetText = FromField(mInputField_Target->GetText());
  // A count that is no whole number keeps the moves and the drop text, and the panel open.
  int32_t moves = 0;
  if (!mInputField_Count || !ParseNumber(std::string_view(mInputField_Count->GetText()), moves)) return;
  info.moves = moves;
  if (mInputField_Drop) info.dropText = FromField(mInputField_Drop->GetText());
  // Sent after the last field is stored, so listeners find the whole header updated.
  scene->LevelChanged.Emit();
  DelayToClose(this, kType, kCloseDelay);
}

void EditorConfigWindow::Cancel_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  DelayToClose(this, kType, kCloseDelay);
}

}  // namespace pf
