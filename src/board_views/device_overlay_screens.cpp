/*
 * Answers whether flights are still in the air by joining two waits: the device's own and that of
 * the wrapped screens, if there are any. Resetting likewise reaches both, while the offer to
 * continue goes to the wrapped screens or else to the base class.
 */
#include "board_views/device_overlay_screens.hpp"

#include "frame/windows/panel_helper.hpp"
#include "board_views/device_overlays.hpp"
#include "engine/scene/node.hpp"

namespace pf {

template <class W>
bool DeviceOverlayScreens::Pending(const W& own) const {
  if (source_ == Source::overlays) return own.HasPending();
  // No window, or a hidden one: nothing to wait for.
  if (!PanelHelper::Exists()) return false;
  // In this mode own only selects the type W; the wait is read from the window found under that
  // type.
  const Node* node = PanelHelper::Instance().GetWindow(W::kType);
  if (!node || !node->ActiveInHierarchy()) return false;
  const W* window = node->GetComponent<W>();
  return window && window->HasPending();
}

bool DeviceOverlayScreens::BreadDropPending() const {
  return Pending(devices_.Bread()) || (inner_ && inner_->BreadDropPending());
}
bool DeviceOverlayScreens::BubbleCannonPending() const {
  return Pending(devices_.Bubbles()) || (inner_ && inner_->BubbleCannonPending());
}
bool DeviceOverlayScreens::BalloonLauncherPending() const {
  return Pending(devices_.Balloons()) || (inner_ && inner_->BalloonLauncherPending());
}
bool DeviceOverlayScreens::BallLauncherPending() const {
  return Pending(devices_.Balls()) || (inner_ && inner_->BallLauncherPending());
}
bool DeviceOverlayScreens::RocketBoxPending() const {
  return Pending(devices_.Rockets()) || (inner_ && inner_->RocketBoxPending());
}

void DeviceOverlayScreens::ResetPendingOverlays() {
  devices_.ResetForLevel();
  if (inner_) inner_->ResetPendingOverlays();
}

// The fallback names the base class, since an unqualified call would come straight back to this
// override.
void DeviceOverlayScreens::OfferContinue(GamePlay& board) {
  if (inner_) inner_->OfferContinue(board);
  else BoardScreens::OfferContinue(board);
}

}  // namespace pf
