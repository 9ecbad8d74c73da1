#pragma once
#include <map>
#include <string>

namespace pf {

class NativeBridge;

// The last known readiness of a rewarded video, per key ("tryagain", "spin", "addlife", ...).
class RewardedVideoAvailability {
 public:
  explicit RewardedVideoAvailability(NativeBridge& native) : native_(native) {}
  bool Refresh(const std::string& key);
  bool IsAvailable(const std::string& key) const;

 private:
  NativeBridge& native_;
  std::map<std::string, bool> availability_;
};

}  // namespace pf
