/*
 * Completes events with shared properties, turns them into JSON and hands them to the native
 * tracking class, then writes the same data to the analytics log. TrackEvent and SendUser do
 * nothing until enabled_ is set, and both reach the device through CallNativeVoidArgs.
 */
#include "platform/analytics/tracking_events.hpp"
#include "engine/json_text.hpp"

#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/native/guarded_call.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

std::string TrackingEvents::NativeClassName() const { return bridge_.Native().PackageId() + ".QuillonProSDK"; }

// Changes the caller's object: a value that is not a JSON object is replaced by an empty one, and
// the added properties stay in it after the call.
void TrackingEvents::TrackEvent(const std::string& name, TrackingProperties& properties) {
  if (!enabled_) return;
  if (!properties.is_object()) properties = TrackingProperties::object();
  PlatformHost& host = bridge_.Host();
  if (!properties.contains("current_level")) {
    // A level in play counts only above 0; otherwise the current level index is sent.
    int in_play = host.levelInPlayNumber();
    properties["current_level"] = in_play > 0 ? in_play : host.currentLevelIndex();
  }
  if (!properties.contains("current_gold")) properties["current_gold"] = host.gold();
  if (!properties.contains("current_start_times")) properties["current_start_times"] = bridge_.AppOpen().AppOpenCount();
  if (!properties.contains("ab_test_value"))
    properties["ab_test_value"] = bridge_.Native().GetAbTestConfigType() == 2 ? "B" : "A";
  CallNativeVoidArgs("TrackEvent", {name, DumpJson(properties)});
  bridge_.Log().Record({{"channel", "tracking"}, {"name", name}, {"properties", properties}});
}

void TrackingEvents::SendUser(const char* method, const TrackingProperties& properties) {
  if (!enabled_) return;
  CallNativeVoidArgs(method, {DumpJson(properties)});
  bridge_.Log().Record({{"channel", "user"}, {"name", method}, {"properties", properties}});
}

void TrackingEvents::CallNativeVoidArgs(const std::string& method, const NativeArgs& args) {
  PlatformDevice* device = bridge_.Device();
  // Without a device the call is dropped, while the senders still write their log record.
  if (!native_enabled_ || !device) return;
  GuardedNativeVoid(method.c_str(), [&] { device->CallVoid(NativeClassName(), method, args); });
}

}  // namespace pf
