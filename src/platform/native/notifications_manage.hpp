#pragma once
#include <string>

namespace pf {

class PlatformBridge;

// What happens when the player opens the game from a notification.
class NotificationsManage {
 public:
  explicit NotificationsManage(PlatformBridge& bridge) : bridge_(bridge) {}
  void OnNotificationOpened(const std::string& id_text);

 private:
  PlatformBridge& bridge_;
};

}  // namespace pf
