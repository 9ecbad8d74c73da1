/*
 * Shows a message window with one text field and hands the typed text to a stored callback. Fill
 * builds the nodes, Awake wires them up, and Confirm_Click delivers the text before it requests
 * the delayed close. The callback is kept after use, so a caller that does not set its own gets
 * the previous one.
 */
#include "editor/editor_extra_message.hpp"

#include "editor/editor_dialog_layout.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"

namespace pf {

using namespace editor_layout;

void EditorExtraMessage::Fill(Node& window) {
  Node* ui = MakeDialog(window, kSortingOrder, {620, 400});
  MakeCaption(ui, "TextTitle", "EditorMessageTitle", "Message", {0.5f, 0.15f}, {520, 64}, 42);
  EditorInputField::Make(ui, "InputField_Info", {0.5f, 0.45f}, {540, 70});
  MakeTextButton(ui, "ButtonConfirm", "art/ui/button_green.svg", "EditorDialogConfirm", "OK", {0.5f, 0.78f});
  window.AddComponent<EditorExtraMessage>();
}

void EditorExtraMessage::Awake() {
  Node& w = GetNode();
  if (Node* n = w.FindDeep("InputField_Info")) mInputField_Info = n->GetComponent<EditorInputField>();
  mButtonConfirm = FindButton(w, "ButtonConfirm");
  if (mButtonConfirm) mButtonConfirm->OnClick([this] { Confirm_Click(); });
  mAc_ESC = [](Node*) {};  // the message is answered, not dismissed
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyCaptions(GetNode()); });
}

void EditorExtraMessage::OnEnable() {
  WindowBase::OnEnable();
  ApplyCaptions(GetNode());
  if (mInputField_Info) mInputField_Info->SetText("");
}

void EditorExtraMessage::OnDisable() {
  if (mInputField_Info) mInputField_Info->SetText("");
}

void EditorExtraMessage::Confirm_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Typing still in progress is ended first, before the field's text is read.
  EditorInputField::EndFocusedEdit();
  // An empty text is passed on as it is; without a callback the window just closes.
  if (callback_ && mInputField_Info) callback_(mInputField_Info->GetText());
  DelayToClose(this, kType, kCloseDelay);
}

}  // namespace pf
