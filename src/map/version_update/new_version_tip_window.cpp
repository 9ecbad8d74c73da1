/*
 * Builds and runs a tip window about a new version, with a title, a picture, a text and three
 * buttons. Fill lays out the nodes by name, Awake finds them by name, and Start connects the
 * clicks, the back action and the language change. Not now, the close button and the back action
 * share one closing path, which plays the closing animation before the window is hidden.
 */
#include "map/version_update/new_version_tip_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"

namespace pf {

void NewVersionTipWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {620, 640});
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.11f}, {520, 70}, 46, home_ui::kDark);
  ui::MakeImage(ui, "Picture", "art/app/version_update/new_version.svg", {0.5f, 0.36f}, {200, 200})
      ->SetRaycastTarget(false);
  home_ui::MakeLabel(ui, "Text_1", {0.5f, 0.62f}, {520, 100}, 30, home_ui::kDark)->SetWrap(true);
  // The English captions stand only until RefreshTexts puts the localized ones in.
  home_ui::MakeTextButton(ui, "ButtonNoUpdate", "art/ui/button_grey.svg", {240, 100}, {0.28f, 0.85f}, "Not now");
  home_ui::MakeTextButton(ui, "ButtonToUpdate", "art/ui/button_green.svg", {240, 100}, {0.72f, 0.85f}, "Update");
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.06f})->GetNode());
  window.AddComponent<NewVersionTipWindow>();
}

void NewVersionTipWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  // Labels are found under the name given in Fill with "Label" added.
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mText_1 = home_ui::FindText(w, "Text_1Label");
  mButtonClose = home_ui::FindButton(w, "ButtonClose");
  mButtonToUpdate = home_ui::FindButton(w, "ButtonToUpdate");
  mButtonNoUpdate = home_ui::FindButton(w, "ButtonNoUpdate");
}

void NewVersionTipWindow::Start() {
  if (mButtonToUpdate) mButtonToUpdate->OnClick([this] { Update_Click(); });
  if (mButtonNoUpdate) mButtonNoUpdate->OnClick([this] { NotNow_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { NotNow_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { NotNow_Click(); };
}

void NewVersionTipWindow::OnEnable() {
  WindowBase::OnEnable();
  // Cleared on each enable; left set by an earlier close, it would make NotNow_Click return early
  // and the window could not be closed again.
  closing_ = false;
  // Puts the panel back in the middle horizontally and keeps its height before the opening
  // animation.
  if (mUI) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
}

void NewVersionTipWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "NewVersion");
  if (mText_1) cover_layout::ApplyText(*mText_1, "NewVersionText");
  if (mButtonToUpdate)
    if (Text* t = home_ui::FindText(mButtonToUpdate->GetNode(), "Text")) cover_layout::ApplyText(*t, "Update");
  if (mButtonNoUpdate)
    if (Text* t = home_ui::FindText(mButtonNoUpdate->GetNode(), "Text")) cover_layout::ApplyText(*t, "NotUpdated");
}

void NewVersionTipWindow::Update_Click() { AudioManager::Instance().PlaySound(home_ui::kClickSound); }

void NewVersionTipWindow::NotNow_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Further taps during the closing animation still click but do not start a second close.
  if (closing_) return;
  closing_ = true;
  // The window is hidden from the callback, so it stays up while the animation plays.
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
