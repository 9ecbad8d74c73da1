/*
 * Shows a dialog with a title, a description and an OK button that closes it. Fill builds the
 * nodes, Awake finds them by name and ties OK and the escape action to the same handler, and Start
 * fills in the texts, which are redone on each language change.
 */
#include "platform/social/refresh_user_data_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/social/social_ui.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {
constexpr Vec2 kPanelSize{600, 640};
}  // namespace

void RefreshUserDataWindow::Fill(Node& window) {
  using stand_in_layout::MakeLabel;
  Node* ui = social_ui::MakeDialog(window, kSortingOrder, kPanelSize);
  // Counted from the dialog's middle with y downwards: -640 / 2 + 80 = -240, which is 80 below the
  // top edge.
  MakeLabel(ui, "TextTitle", "", 50, {0, -kPanelSize.y / 2 + 80}, {500, 72}, false);
  social_ui::MakePicture(ui, "ImageRestored", "data_restored.svg", {0, -110}, {220, 170});
  Text* desc = MakeLabel(ui, "TextDesc", "", 32, {0, 70}, {520, 130}, false);
  desc->SetWrap(true);
  stand_in_layout::MakeTextButton(ui, "ButtonOK", "art/ui/button_green.svg", "OK", {0, 220}, {300, 104});
  // Added after the nodes, because Awake looks them up by name.
  window.AddComponent<RefreshUserDataWindow>();
}

void RefreshUserDataWindow::Awake() {
  Node& n = GetNode();
  mUI = n.FindChild("UI");
  mBG = n.FindChild("BG");
  mTextTitle = FindText(n, "TextTitle");
  mTextDesc = FindText(n, "TextDesc");
  mButtonOK = FindButton(n, "ButtonOK");
  if (mButtonOK) mButtonOK->OnClick([this] { OK_Click(); });
  mAc_ESC = [this](Node*) { OK_Click(); };
}

void RefreshUserDataWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void RefreshUserDataWindow::OnEnable() {
  WindowBase::OnEnable();
  // Reset on each showing, or OK would stay dead after the first close.
  closing_ = false;
  AudioManager::Instance().PlaySound(kOpenSound);
  UIHelper::UI_Open(mUI, mBG);
}

void RefreshUserDataWindow::RefreshTexts() {
  social_ui::Apply(mTextTitle, "RefreshUserData");
  social_ui::Apply(mTextDesc, "RefreshUserDataDesc");
  social_ui::Apply(social_ui::Label(mButtonOK), "OK");
}

void RefreshUserDataWindow::OK_Click() {
  social_ui::PlayClick();
  // A second tap during the closing animation must not start another close.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
