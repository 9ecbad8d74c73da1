#include "board_views/device_overlay_screens.hpp"

#include "board_views/device_overlays.hpp"

namespace pf {

bool DeviceOverlayScreens::BreadDropPending() const { return devices_.BreadPending() || (inner_ && inner_->BreadDropPending()); }
bool DeviceOverlayScreens::BubbleCannonPending() const {
  return devices_.BubblePending() || (inner_ && inner_->BubbleCannonPending());
}
bool DeviceOverlayScreens::BalloonLauncherPending() const {
  return devices_.BalloonPending() || (inner_ && inner_->BalloonLauncherPending());
}
bool DeviceOverlayScreens::BallLauncherPending() const {
  return devices_.BallPending() || (inner_ && inner_->BallLauncherPending());
}
bool DeviceOverlayScreens::RocketBoxPending() const {
  return devices_.RocketPending() || (inner_ && inner_->RocketBoxPending());
}

void DeviceOverlayScreens::ResetPendingOverlays() {
  devices_.ResetForLevel();
  if (inner_) inner_->ResetPendingOverlays();
}

void DeviceOverlayScreens::OfferContinue(GamePlay& board) {
  if (inner_) inner_->OfferContinue(board);
  else BoardScreens::OfferContinue(board);
}

}  // namespace pf
