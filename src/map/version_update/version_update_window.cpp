/*
 * Invites the player to install the newest version and shows the prize that comes with it. Fill
 * adds a close button to the shared panel, Awake binds both buttons, and Start wires them and the
 * back key. Each OnEnable reads the newest record again, and its status decides whether the prompt
 * can be closed at all. Renewing leaves the prompt open; closing runs through UI_Close and then
 * switches the node off.
 */
#include "map/version_update/version_update_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/version_update_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "map/home_ui.hpp"
#include "map/version_update/version_update_layout.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

void VersionUpdateWindow::Fill(Node& window) {
  Node* ui = version_update_layout::MakePanel(window, kSortingOrder, "ButtonRenew", "art/ui/button_green.svg");
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f})->GetNode());
  window.AddComponent<VersionUpdateWindow>();
}

void VersionUpdateWindow::Awake() {
  mButtonRenew = BindPanel("ButtonRenew", &mTextRenew);
  mButtonClose = home_ui::FindButton(GetNode(), "ButtonClose");
}

void VersionUpdateWindow::Start() {
  if (mButtonRenew) mButtonRenew->OnClick([this] { Renew_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  RefreshTexts();
  // Without the close button (a forced update) the back key does nothing either.
  mAc_ESC = [this](Node*) {
    // The button's own active flag is the test, so the back key follows whatever RefreshPrize
    // decided last.
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void VersionUpdateWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshPrize();
}

void VersionUpdateWindow::RefreshTexts() {
  version_update_layout::ApplyText(mTextTitle, "VersionUpdateTitle");
  version_update_layout::ApplyText(mTextDesc, "NewVersionIsCome");
  version_update_layout::ApplyText(mTextRenew, "Renew");
  version_update_layout::ApplyText(mTextRewards, "Rewards", ":");
}

void VersionUpdateWindow::RefreshPrize() {
  const VersionUpdateInfo& newest = VersionUpdateManager::Instance().Newest();
  version_update_layout::ShowPrize(newest, mPrizeIcon, mTextPrizeNum);
  // Set both ways, so a close button hidden for a forced record returns when a later showing finds
  // another status.
  if (mButtonClose) mButtonClose->GetNode().SetActive(newest.status != kForcedStatus);
}

void VersionUpdateWindow::Renew_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // The device takes the player to the store page; the prompt stays.
  Platform().Native().ReportRate(0);
}

void VersionUpdateWindow::Close_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Further presses while the panel is closing must not start UI_Close again; OnEnable lifts the
  // lock.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] { GetNode().SetActive(false); });
}

}  // namespace pf
