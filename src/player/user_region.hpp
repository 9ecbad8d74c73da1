#pragma once
#include <string>

namespace pf {

// Whether the player counts as in the United States: the device country, unless a developer
// forced a region for this process.
class UserRegion {
 public:
  enum class Forced { none, us, non_us };
  static bool IsUS();
  static std::string GetRegionName();
  static void CycleRegion();
  static Forced Current();
  static void ResetForTest();
};

}  // namespace pf
