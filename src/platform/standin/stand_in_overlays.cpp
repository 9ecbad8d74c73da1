#include "platform/standin/stand_in_overlays.hpp"

#include "frame/windows/panel_helper.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/standin/stand_in_account_window.hpp"
#include "platform/standin/stand_in_banner_window.hpp"
#include "platform/standin/stand_in_interstitial_window.hpp"
#include "platform/standin/stand_in_layout.hpp"
#include "platform/standin/stand_in_store_window.hpp"
#include "platform/standin/stand_in_video_window.hpp"

namespace pf {

void StandInOverlays::RegisterWindows() {
  PanelHelper::RegisterWindow(StandInVideoWindow::kType, StandInVideoWindow::Fill);
  PanelHelper::RegisterWindow(StandInInterstitialWindow::kType, StandInInterstitialWindow::Fill);
  PanelHelper::RegisterWindow(StandInBannerWindow::kType, StandInBannerWindow::Fill);
  PanelHelper::RegisterWindow(StandInStoreWindow::kType, StandInStoreWindow::Fill);
  PanelHelper::RegisterWindow(StandInAccountWindow::kType, StandInAccountWindow::Fill);
}

void StandInOverlays::Update() {
  PanelHelper& panels = PanelHelper::Instance();
  auto ensure_open = [&](const char* type) {
    if (!panels.IsOpen(type)) panels.OpenWindow(type);
  };
  // Every stand-in, the headless one too, logs in through the account window.
  if (StandInDevice* standIn = Platform().StandIn(); standIn && standIn->TakeLoginRequest())
    ensure_open(StandInAccountWindow::kType);
  DesktopDevice* device = stand_in_layout::Desktop();
  if (!device) return;
  // Each overlay reports its request as ended whenever it goes, so a request still pending
  // means its overlay is not up yet.
  if (device->PendingVideo()) ensure_open(StandInVideoWindow::kType);
  if (device->PendingInterstitial()) ensure_open(StandInInterstitialWindow::kType);
  if (device->PendingPurchase()) ensure_open(StandInStoreWindow::kType);
  bool banner = device->IsBannerShown();
  if (banner) ensure_open(StandInBannerWindow::kType);
  // Hidden only when the device hides its banner, so a strip opened by hand stays.
  else if (banner_was_shown_) panels.HideWindow(StandInBannerWindow::kType);
  banner_was_shown_ = banner;
}

void RegisterStandInWindows() { StandInOverlays::RegisterWindows(); }
void UpdateStandInOverlays() { StandInOverlays::Instance().Update(); }

}  // namespace pf
