#pragma once

namespace pf {

class PlatformBridge;

// Once a calendar day, at start-up, reports the bracket of the gold balance.
class GoldNumWhileAppOpen {
 public:
  explicit GoldNumWhileAppOpen(PlatformBridge& bridge) : bridge_(bridge) {}
  void Load();

 private:
  PlatformBridge& bridge_;
};

}  // namespace pf
