/*
 * Ends a shown video or a started purchase by posting the outcome scripted for it, then resets the
 * script, so a scripted result counts for one call.
 */
#include "platform/native/headless_device.hpp"

namespace pf {

void HeadlessDevice::OnVideoShown(const std::string&) {
  if (next_video_ == ScriptedVideo::closed)
    PostVideoClosed();
  else if (next_video_ != ScriptedVideo::pending)
    PostVideoPaid();
  next_video_ = ScriptedVideo::paid;
}

void HeadlessDevice::OnPurchaseStarted(const StoreProduct& product) {
  switch (next_purchase_) {
    case ScriptedPurchase::success: PostPurchaseSuccess(product); break;
    case ScriptedPurchase::cancel: PostPurchaseFailed(true, "cancelled by the player"); break;
    case ScriptedPurchase::error: PostPurchaseFailed(false, "the store could not complete the purchase"); break;
    case ScriptedPurchase::pending: break;  // the script delivers the outcome itself, or never
  }
  // A pending result is used up as well: the next purchase succeeds unless scripted otherwise.
  next_purchase_ = ScriptedPurchase::success;
}

}  // namespace pf
