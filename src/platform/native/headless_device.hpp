#pragma once
#include "platform/native/stand_in_device.hpp"

namespace pf {

enum class ScriptedVideo { paid, closed, unavailable, pending };
enum class ScriptedPurchase { success, cancel, error, pending };

// The device of the headless driver and the tests: each video or purchase ends at once the
// way the script said for it (then back to paid / success); the result reaches the game as a
// queued message, delivered at the bridge's next pump. A pending one stays on screen until the
// script delivers its end itself, or never.
class HeadlessDevice final : public StandInDevice {
 public:
  using StandInDevice::StandInDevice;
  void SetNextVideo(ScriptedVideo result) { next_video_ = result; }
  void SetNextPurchase(ScriptedPurchase result) { next_purchase_ = result; }

 protected:
  bool VideoReady() const override { return next_video_ != ScriptedVideo::unavailable; }
  void OnVideoShown(const std::string& placement) override;
  void OnPurchaseStarted(const StoreProduct& product) override;

 private:
  ScriptedVideo next_video_ = ScriptedVideo::paid;
  ScriptedPurchase next_purchase_ = ScriptedPurchase::success;
};

}  // namespace pf
