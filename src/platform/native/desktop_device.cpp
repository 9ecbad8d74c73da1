#include "platform/native/desktop_device.hpp"

namespace pf {

void DesktopDevice::ReportVideo(bool watched_to_end) {
  if (!pending_video_) return;
  pending_video_.reset();
  if (watched_to_end)
    PostVideoPaid();
  else
    PostVideoClosed();
}

void DesktopDevice::ReportPurchase(StandInPurchaseOutcome outcome) {
  if (!pending_purchase_) return;
  // Copied out and cleared before posting, so a purchase started by the answer is not wiped.
  StoreProduct product = *pending_purchase_;
  pending_purchase_.reset();
  switch (outcome) {
    case StandInPurchaseOutcome::success: PostPurchaseSuccess(product); break;
    case StandInPurchaseOutcome::cancel: PostPurchaseFailed(true, "cancelled by the player"); break;
    case StandInPurchaseOutcome::fail: PostPurchaseFailed(false, "the store could not complete the purchase"); break;
  }
}

}  // namespace pf
