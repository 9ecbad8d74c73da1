/*
 * Finds a remote value by scanning online_params in order; the first match wins, and an unknown
 * name gives an empty string.
 */
#include "frame/recording_app_bridge.hpp"

namespace pf {

std::string RecordingAppBridge::OnlineParam(const std::string& name) {
  for (const auto& [k, v] : online_params)
    if (k == name) return v;
  return {};
}

}  // namespace pf
