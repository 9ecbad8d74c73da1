#pragma once
#include <optional>

#include "platform/native/stand_in_device.hpp"

namespace pf {

// Count-downs of the stand-in overlays, in seconds.
inline constexpr double kStandInVideoSeconds = 5.0;
inline constexpr double kStandInInterstitialSeconds = 3.0;

enum class StandInPurchaseOutcome { success, cancel, fail };

// The device of a desktop player. Videos, interstitials, the banner and the store are shown
// by stand-in overlays: an overlay asks what is pending, shows it, and reports how it ended.
class DesktopDevice final : public StandInDevice {
 public:
  using StandInDevice::StandInDevice;

  // A rewarded video waiting for its overlay (the SDK placement name), until reported.
  const std::optional<std::string>& PendingVideo() const { return pending_video_; }
  // Watched to the end pays; closed early does not.
  void ReportVideo(bool watched_to_end);

  const std::optional<std::string>& PendingInterstitial() const { return pending_interstitial_; }
  void CloseInterstitial() { pending_interstitial_.reset(); }

  const std::optional<StoreProduct>& PendingPurchase() const { return pending_purchase_; }
  void ReportPurchase(StandInPurchaseOutcome outcome);

 protected:
  void OnVideoShown(const std::string& placement) override { pending_video_ = placement; }
  void OnPurchaseStarted(const StoreProduct& product) override { pending_purchase_ = product; }
  void OnInterstitialShown(const std::string& reason) override { pending_interstitial_ = reason; }

 private:
  std::optional<std::string> pending_video_, pending_interstitial_;
  std::optional<StoreProduct> pending_purchase_;
};

}  // namespace pf
