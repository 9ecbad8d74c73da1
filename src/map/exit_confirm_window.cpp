/*
 * Builds the exit question and runs its two buttons. Fill lays out the nodes and attaches the
 * component, Awake finds the nodes again by name, Start connects clicks, language changes and the
 * back key, and OnEnable plays the opening on each show. Exit goes straight to the native bridge,
 * while Cancel animates the panel away and hides the window afterwards.
 */
#include "map/exit_confirm_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

void ExitConfirmWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {600, 520});
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.14f}, {520, 70}, 48, home_ui::kDark);
  Text* t1 = home_ui::MakeLabel(ui, "Text_1", {0.5f, 0.44f}, {520, 170}, 34, home_ui::kDark);
  t1->SetWrap(true);
  home_ui::MakeTextButton(ui, "ButtonExit", "art/ui/button_red.svg", {230, 100}, {0.28f, 0.8f}, "Exit");
  home_ui::MakeTextButton(ui, "ButtonCancel", "art/ui/button_green.svg", {230, 100}, {0.72f, 0.8f}, "Cancel");
  // Added last, so the nodes that Awake looks up are already there.
  window.AddComponent<ExitConfirmWindow>();
}

void ExitConfirmWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mText_1 = home_ui::FindText(w, "Text_1Label");
  mButtonExit = home_ui::FindButton(w, "ButtonExit");
  mButtonCancel = home_ui::FindButton(w, "ButtonCancel");
}

void ExitConfirmWindow::Start() {
  if (mButtonExit) mButtonExit->OnClick([this] { Exit_Click(); });
  if (mButtonCancel) mButtonCancel->OnClick([this] { Cancel_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // The back key takes the same path as the Cancel button, including its guard against a second
  // press.
  mAc_ESC = [this](Node*) { Cancel_Click(); };
}

void ExitConfirmWindow::OnEnable() {
  WindowBase::OnEnable();
  // The flag is still set from the last closing; left so, a window shown again could not be
  // cancelled.
  closing_ = false;
  // Only x is put back to 0 before the opening plays; the panel keeps its height.
  if (mUI) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
}

void ExitConfirmWindow::RefreshTexts() {
  auto& loc = LocalizationManager::Instance();
  if (mTextTitle)
    if (auto exit = loc.GetText("Exit")) {
      // The question mark is joined on here, so the font and boldness are set by hand too. Without
      // a translation the title stays as it is.
      mTextTitle->SetText(exit->text + "?");
      mTextTitle->SetLanguage(exit->font);
      mTextTitle->SetBold(loc.IsNotEnglish() == 1);
    }
  if (mText_1) cover_layout::ApplyText(*mText_1, "exitText");
  if (mButtonExit)
    if (Text* t = home_ui::FindText(mButtonExit->GetNode(), "Text")) cover_layout::ApplyText(*t, "Exit");
  if (mButtonCancel)
    if (Text* t = home_ui::FindText(mButtonCancel->GetNode(), "Text")) cover_layout::ApplyText(*t, "Cancel");
}

void ExitConfirmWindow::Exit_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  Platform().Native().ExitApp();
}

void ExitConfirmWindow::Cancel_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // A second press while the closing plays still clicks but does not start the animation and the
  // hide again.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
