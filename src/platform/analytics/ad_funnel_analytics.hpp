#pragma once
#include "platform/native/rewarded_video_placement.hpp"

namespace pf {

class PlatformBridge;

// The four steps of the rewarded-video funnel on the tracking channel.
class AdFunnelAnalytics {
 public:
  explicit AdFunnelAnalytics(PlatformBridge& bridge) : bridge_(bridge) {}
  void TrackAdShowButton(RewardedVideoPlacement p);
  void TrackAdClickButton(RewardedVideoPlacement p);
  void TrackAdStart(RewardedVideoPlacement p);
  void TrackAdEnd(RewardedVideoPlacement p, bool completed);

 private:
  PlatformBridge& bridge_;
};

}  // namespace pf
