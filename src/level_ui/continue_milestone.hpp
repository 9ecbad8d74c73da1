#pragma once
#include <string>

#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

// Sends the attribution milestone the table maps this name to (nothing for a name it lacks).
inline void SendContinueMilestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace pf
