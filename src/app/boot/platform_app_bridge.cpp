/*
 * Passes the frame's calls on to the platform bridge, mostly one to one to its native side. Three
 * take another route: the splash call hands the stored options to StartUp, UserSet goes to
 * tracking and AddUser to the cloud data, which ignores the id it is given.
 */
#include "app/boot/platform_app_bridge.hpp"

#include "engine/log.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"

namespace pf {

void PlatformAppBridge::HideSplash() {
  if (started_) return;
  // Set before StartUp, so a repeated call, even one made during StartUp, does nothing.
  started_ = true;
  Platform().StartUp(options_);
}

void PlatformAppBridge::LoadBanner() { Platform().Native().LoadBanner(); }
void PlatformAppBridge::SetSdkLevel(int level) { Platform().Native().SetSdkLevel(level); }
bool PlatformAppBridge::AdsRemoved() { return Platform().Native().HasRemovedAds(); }
void PlatformAppBridge::HideBanner() { Platform().Native().HideBanner(); }
void PlatformAppBridge::UpdateBannerFlag() { Platform().Native().UpdateBannerFlag(); }
void PlatformAppBridge::SetBannerGateCount(int count) { Platform().Native().SetBannerGateCount(count); }
void PlatformAppBridge::GetServerTime() { Platform().Native().GetServerTime(); }
bool PlatformAppBridge::HasLoginFacebook() { return Platform().Native().HasLoginFacebook(); }

// The loading scene's retry of a refused first add.
void PlatformAppBridge::AddUser(const std::string&) { CloudData::Instance()->RetryFirstAdd(); }

void PlatformAppBridge::UserSet(const std::string& property, const std::string& value) {
  // Tracking takes a set of properties, so the single pair is wrapped in an object.
  TrackingProperties p = TrackingProperties::object();
  p[property] = value;
  Platform().Tracking().UserSet(p);
}

std::string PlatformAppBridge::OnlineParam(const std::string& name) { return Platform().Native().GetRemoteString(name); }

}  // namespace pf
