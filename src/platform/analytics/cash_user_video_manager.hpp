#pragma once
#include "engine/clock.hpp"

namespace pf {

class PlatformBridge;

// Rewarded videos of paying players per calendar day, and their first start of the day.
class CashUserVideoManager {
 public:
  explicit CashUserVideoManager(PlatformBridge& bridge) : bridge_(bridge) {}
  void Load();
  void CheckReset();
  void AddCount();
  int Count() const { return count_; }
  int AppOpenCount() const { return app_open_count_; }

 private:
  bool IsPayingPlayer() const;
  PlatformBridge& bridge_;
  int count_ = 0, app_open_count_ = 0;
  UnixSeconds last_reset_time_ = 0;
};

}  // namespace pf
