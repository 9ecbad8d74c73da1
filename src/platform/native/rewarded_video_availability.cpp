/*
 * Refresh asks the native bridge and remembers the answer; IsAvailable reads that memory alone, so
 * a key never refreshed gives false.
 */
#include "platform/native/rewarded_video_availability.hpp"

#include "platform/native/native_bridge.hpp"

namespace pf {

bool RewardedVideoAvailability::Refresh(const std::string& key) {
  bool ready = native_.IsRewardedVideoReady(key);
  availability_[key] = ready;
  return ready;
}

bool RewardedVideoAvailability::IsAvailable(const std::string& key) const {
  auto it = availability_.find(key);
  return it != availability_.end() && it->second;
}

}  // namespace pf
