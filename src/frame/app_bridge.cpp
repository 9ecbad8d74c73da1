/*
 * Holds the one shared AppBridge, a recorder until SetBridge replaces it.
 */
#include "frame/app_bridge.hpp"

#include "frame/recording_app_bridge.hpp"

namespace pf {
namespace {
std::shared_ptr<AppBridge>& Slot() {
  static std::shared_ptr<AppBridge> bridge = std::make_shared<RecordingAppBridge>();
  return bridge;
}
}  // namespace

AppBridge& Bridge() { return *Slot(); }
void SetBridge(std::shared_ptr<AppBridge> bridge) {
  // Null installs a fresh recorder, so Bridge() never dereferences an empty pointer.
  Slot() = bridge ? std::move(bridge) : std::make_shared<RecordingAppBridge>();
}

}  // namespace pf
