/*
 * Builds and runs the editor's load and save dialogs, which share layout, wiring and name check.
 * Fill creates the named nodes and attaches the window component, Awake finds those nodes and
 * connects the handlers, and OnEnable refreshes the captions and the name field. The action button
 * hands a checked name to the current LevelEditorScene, and the dialog then closes after
 * kCloseDelay.
 */
#include "editor/editor_load_window.hpp"

#include "editor/editor_dialog_layout.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"

namespace pf {

using namespace editor_layout;

namespace {

// The name field, the action button and cancel; both dialogs share the layout.
void FillFileDialog(Node& window, int sortingOrder, const char* titleKey, const char* title, const char* action,
                    const char* actionKey, const char* actionText) {
  Node* ui = MakeDialog(window, sortingOrder, {620, 420});
  MakeCaption(ui, "TextTitle", titleKey, title, {0.5f, 0.14f}, {520, 64}, 42);
  EditorInputField::Make(ui, "InputField_FileName", {0.5f, 0.44f}, {540, 70});
  // This node name is what BindFileDialog searches for, so a window's Fill and Awake must pass the
  // same string, such as "ButtonLoad".
  MakeTextButton(ui, action, "art/ui/button_green.svg", actionKey, actionText, {0.3f, 0.78f});
  MakeTextButton(ui, "ButtonCancel", "art/ui/button_grey.svg", "EditorDialogCancel", "Cancel", {0.7f, 0.78f});
}

EditorInputField* NameField(Node& w) {
  Node* n = w.FindDeep("InputField_FileName");
  return n ? n->GetComponent<EditorInputField>() : nullptr;
}

// The typed name, or empty after the refusal tip.
std::string CheckedName(EditorInputField* field, LevelEditorScene& scene) {
  // Ends an edit still in progress before the text is read, so the check below runs on the
  // finished name.
  EditorInputField::EndFocusedEdit();
  std::string name = field ? field->GetText() : std::string();
  // A missing field counts as an empty name and is refused too. Callers can take an empty result
  // as a refusal, because no accepted name is empty.
  if (!EditorLoadWindow::IsFileName(name)) {
    scene.ShowTip("Not a level file name:" + name);
    return {};
  }
  return name;
}

// Finds the dialog's parts, wires its buttons and back key, and keeps its captions in the
// current language.
template <class W>
void BindFileDialog(W& window, const char* action, Button*& actionButton, void (W::*onAction)()) {
  // The handlers hold the window by reference, so it must outlive them. The action button arrives
  // as a reference to the window's own pointer, because that member is named differently in the
  // two classes.
  Node& w = window.GetNode();
  window.mInputField_FileName = NameField(w);
  actionButton = FindButton(w, action);
  window.mButtonCancel = FindButton(w, "ButtonCancel");
  if (actionButton) actionButton->OnClick([&window, onAction] { (window.*onAction)(); });
  if (window.mButtonCancel) window.mButtonCancel->OnClick([&window] { window.Cancel_Click(); });
  window.mAc_ESC = [&window](Node*) { window.Cancel_Click(); };
  LocalizationManager::Instance().LanguageChanged.Connect(window, [&window] { ApplyCaptions(window.GetNode()); });
}

// Shown: the captions, and the name of the file being edited in the field.
void ShowFileDialog(Node& w, EditorInputField* field) {
  ApplyCaptions(w);
  // Overwrites whatever was typed during an earlier opening; without a scene the field keeps its
  // text.
  if (LevelEditorScene* scene = LevelEditorScene::Instance(); scene && field) field->SetText(scene->CurrentLevelName());
}

}  // namespace

// Accepts 1 to 64 characters: "level_12" passes, while "a/b" and "level.json" fail on the slash
// and the dot.
bool EditorLoadWindow::IsFileName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

void EditorLoadWindow::Fill(Node& window) {
  FillFileDialog(window, kSortingOrder, "EditorLoadTitle", "Load level file", "ButtonLoad", "EditorDialogLoad", "Load");
  window.AddComponent<EditorLoadWindow>();
}

void EditorLoadWindow::Awake() { BindFileDialog(*this, "ButtonLoad", mButtonLoad, &EditorLoadWindow::Load_Click); }

void EditorLoadWindow::OnEnable() {
  WindowBase::OnEnable();
  ShowFileDialog(GetNode(), mInputField_FileName);
}

// An empty name means CheckedName has already shown the tip, so the dialog just stays open for
// another try.
void EditorLoadWindow::Load_Click() {
  LevelEditorScene* scene = LevelEditorScene::Instance();
  if (!scene) return;
  std::string name = CheckedName(mInputField_FileName, *scene);
  if (name.empty()) return;
  scene->ReadFile(name);
  DelayToClose(this, kType, kCloseDelay);
}

void EditorLoadWindow::Cancel_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  DelayToClose(this, kType, kCloseDelay);
}

void EditorSaveWindow::Fill(Node& window) {
  FillFileDialog(window, kSortingOrder, "EditorSaveTitle", "Save level file", "ButtonSave", "EditorDialogSave", "Save");
  window.AddComponent<EditorSaveWindow>();
}

void EditorSaveWindow::Awake() { BindFileDialog(*this, "ButtonSave", mButtonSave, &EditorSaveWindow::Save_Click); }

void EditorSaveWindow::OnEnable() {
  WindowBase::OnEnable();
  ShowFileDialog(GetNode(), mInputField_FileName);
}

void EditorSaveWindow::Save_Click() {
  LevelEditorScene* scene = LevelEditorScene::Instance();
  if (!scene) return;
  std::string name = CheckedName(mInputField_FileName, *scene);
  if (name.empty()) return;
  // A refused save keeps the dialog open with the tip.
  if (scene->SaveFile(name)) DelayToClose(this, kType, kCloseDelay);
}

void EditorSaveWindow::Cancel_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  DelayToClose(this, kType, kCloseDelay);
}

}  // namespace pf
