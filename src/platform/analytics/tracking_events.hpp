#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/native/platform_device.hpp"

namespace pf {

class PlatformBridge;

// Properties keep their insertion order in the JSON text.
using TrackingProperties = nlohmann::ordered_json;

// The second analytics channel: named events with properties, and user properties, handed
// as JSON text to the app's own tracking class. Nothing goes out before Enable.
class TrackingEvents {
 public:
  explicit TrackingEvents(PlatformBridge& bridge) : bridge_(bridge) {}

  void Enable() { enabled_ = true; }
  bool IsTrackingEnabled() const { return enabled_; }
  // Adds "current_level", "current_gold", "current_start_times" and "ab_test_value" where the
  // caller has not set them.
  void TrackEvent(const std::string& name, TrackingProperties& properties);
  void TrackEvent(const std::string& name, TrackingProperties&& properties = TrackingProperties::object()) {
    TrackEvent(name, properties);
  }
  void UserSet(const TrackingProperties& properties) { SendUser("UserSet", properties); }
  void UserSetOnce(const TrackingProperties& properties) { SendUser("UserSetOnce", properties); }
  void UserAdd(const TrackingProperties& properties) { SendUser("UserAdd", properties); }
  void CallNativeVoidArgs(const std::string& method, const NativeArgs& args);
  std::string NativeClassName() const;

 private:
  void SendUser(const char* method, const TrackingProperties& properties);
  PlatformBridge& bridge_;
  bool enabled_ = false;
  bool native_enabled_ = true;
};

}  // namespace pf
