/*
 * Builds the shared frame of the push-level notices and runs the window that shows it.
 * BuildNoticeFrame creates named nodes and PushLvNoticeWindow::Awake finds them again by those
 * names, so a rename has to be made in both places. Start wires the buttons and texts, OnEnable
 * plays the opening and rearms closing, and Close_Click ends in the callback given to SetCallback.
 * Key, ButtonKey and Show accept null pointers, so a window may lack a text or a button.
 */
#include "events/push_level/push_level_ui.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {
namespace push_level_ui {

std::string Art(const std::string& name) { return "art/app/events/push_level/" + name; }

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void ButtonKey(Button* b, const char* key) {
  if (b)
    if (Text* t = FindText(b->GetNode(), "Text")) Key(t, key);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void BuildNoticeFrame(Node& window, int sortingOrder, const std::string& picture) {
  Node* ui = dialog_kit::DialogFrame(window, sortingOrder, {620, 780});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {520, 70}, 48);
  ui::MakeImage(ui, "Picture", picture, {0.5f, 0.33f}, {220, 260})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.65f}, {540, 140}, 30);
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.88f}, {260, 96});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
}

}  // namespace push_level_ui

void PushLvNoticeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void PushLvNoticeWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PushLvNoticeWindow::RefreshTexts() {
  push_level_ui::Key(mTextTitle, titleKey_);
  push_level_ui::Key(mTextDesc, descKey_);
  push_level_ui::ButtonKey(mButtonContinue, "Continue");
}

void PushLvNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window may be shown again, so the guard that Close_Click set is lifted here.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void PushLvNoticeWindow::Close_Click() {
  if (closing_) return;
  closing_ = true;
  dialog_kit::CloseAnimated(mUI, mBG, type_, [this] {
    // The callback leaves the member before it runs: it runs once per SetCallback, and a new one
    // set from inside it is not wiped afterwards.
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

}  // namespace pf
