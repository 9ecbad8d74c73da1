#pragma once
#include <string>
#include <string_view>

namespace pf {

// The published newest version and its update prize; JSON with these member names.
struct VersionUpdateInfo {
  int version_code = 0;
  int status = 0;  // 1 update offered, 2 update forced, else no prompt
  int goldNum = 0;
  int rocketNum = 0;
  int bombNum = 0;
  int colorBallNum = 0;
  int hammerNum = 0;
  int crossRocketNum = 0;
  int ferrisWheelNum = 0;
  int live_Infinite_Time = 0;  // minutes of unlimited lives

  bool HasPrize() const;
  void ClearPrize();
  std::string ToJson() const;
  // Unreadable or empty text gives the defaults (and false); members that are missing or
  // not integers stay 0.
  static bool FromJson(std::string_view text, VersionUpdateInfo& out);
};

}  // namespace pf
