#pragma once
#include <string>

namespace pf {

class PlatformBridge;

// What happens when the player opens the game from a notification.
class NotificationsManage {
 public:
  explicit NotificationsManage(PlatformBridge& bridge) : bridge_(bridge) {}
  void OnNotificationOpened(const std::string& id_text);
  void Setup(const std::string&, const std::string&, const std::string&) {}
  void Cancel(int) {}
  int Schedule(const std::string&, const std::string&, long long, const std::string&, const std::string&) { return -1; }
  int QueryStatus(int) { return -1; }

 private:
  PlatformBridge& bridge_;
};

}  // namespace pf
