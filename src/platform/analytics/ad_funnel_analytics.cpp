/*
 * Sends the steps of a rewarded video, from the offer to the end, as tracking events that name the
 * placement under view_reason. The methods keep no state between them, so the order of the steps
 * rests on the caller. The offer step also goes to the native SDK when there is a device.
 */
#include "platform/analytics/ad_funnel_analytics.hpp"

#include "platform/native/guarded_call.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/platform_device.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {
constexpr int kDefaultPlacementType = 1;
}

void AdFunnelAnalytics::TrackAdShowButton(RewardedVideoPlacement p) {
  bridge_.Tracking().TrackEvent("ad_show_button", TrackingProperties{{"view_reason", PlacementName(p)}});
  if (PlatformDevice* device = bridge_.Device()) {
    // A string and a number are not key pairs, so the braces build a JSON array of positional
    // arguments.
    nlohmann::json args = {PlacementName(p), kDefaultPlacementType};
    GuardedNativeVoid("SuggestedRewardedAd", [&] { device->SdkAnalytics("SuggestedRewardedAd", args); });
  }
}

void AdFunnelAnalytics::TrackAdClickButton(RewardedVideoPlacement p) {
  bridge_.Tracking().TrackEvent("ad_click_button", TrackingProperties{{"view_reason", PlacementName(p)}});
}

void AdFunnelAnalytics::TrackAdStart(RewardedVideoPlacement p) {
  bridge_.Tracking().TrackEvent("ad_start", TrackingProperties{{"view_reason", PlacementName(p)}});
}

void AdFunnelAnalytics::TrackAdEnd(RewardedVideoPlacement p, bool completed) {
  bridge_.Tracking().TrackEvent("ad_end",
                                TrackingProperties{{"view_reason", PlacementName(p)}, {"view_complete", completed}});
}

}  // namespace pf
