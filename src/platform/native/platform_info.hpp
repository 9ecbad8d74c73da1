#pragma once

namespace pf {

// The phone's operating system. The shipped build runs as android; callers keep their ios
// branch (a lives cap of 5), and a stand-in device may report ios from its settings.
enum class PlatformKind : int { android = 0, ios = 1 };

class PlatformInfo {
 public:
  static PlatformKind GetPlatform();
  static void SetPlatform(PlatformKind kind);
};

}  // namespace pf
