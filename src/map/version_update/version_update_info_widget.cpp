/*
 * Shows version codes and version-update records as plain text in a scrollless panel with a close
 * button. Fill creates the panel and Awake finds its text and button by name. The text is put
 * together anew on each enable, so reopening the window shows the current values.
 */
#include "map/version_update/version_update_info_widget.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/version_update_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

void VersionUpdateInfoWidget::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {660, 720});
  // Below the close button, which sits in the panel's corner.
  Text* t = home_ui::MakeLabel(ui, "Text", {0.5f, 0.55f}, {600, 560}, 24, home_ui::kDark);
  // The records are raw JSON of varying length, so the text wraps and is anchored to the top left.
  t->SetWrap(true);
  t->SetAlign(TextAlign::TopLeft);
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f})->GetNode());
  window.AddComponent<VersionUpdateInfoWidget>();
}

// Reads the running version code from the platform and the rest from the version-update manager;
// the JSON strings are inserted unformatted.
std::string VersionUpdateInfoWidget::InfoText() {
  const VersionUpdateManager& vu = VersionUpdateManager::Instance();
  return "Current version number:" + std::to_string(Platform().Native().GetAppVersionCode()) + "\r\n" +
         "Maximum version number:" + std::to_string(vu.MaxVersionCode()) + "\r\n" + "Reward data:" + vu.PendingJson() +
         "\r\n" + "Current data:" + vu.NewestJson() + "\r\n";
}

void VersionUpdateInfoWidget::Awake() {
  mText = home_ui::FindText(GetNode(), "TextLabel");
  mButtonClose = home_ui::FindButton(GetNode(), "ButtonClose");
}

void VersionUpdateInfoWidget::Start() {
  if (mButtonClose)
    mButtonClose->OnClick([] {
      AudioManager::Instance().PlaySound(home_ui::kClickSound);
      PanelHelper::Instance().HideWindow(kType);
    });
  // The back action hides the window as the button does, but without the click sound.
  mAc_ESC = [](Node*) { PanelHelper::Instance().HideWindow(kType); };
}

void VersionUpdateInfoWidget::OnEnable() {
  WindowBase::OnEnable();
  if (mText) mText->SetText(InfoText());
}

}  // namespace pf
