#pragma once
#include <string>
#include <string_view>

namespace pf {

// The one prize line the update windows show: its icon name and count text (both empty for
// a record without a prize).
struct VersionUpdatePrizeEntry {
  std::string IconName;
  std::string CountText;
};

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
  // The prize members to 0; version_code and status stay.
  void ClearPrize();
  // The first prize in the order coins, rockets, bombs, colour balls, hammers, cross rockets,
  // ferris wheels, unlimited lives.
  VersionUpdatePrizeEntry GetPrizeInfo() const;
  // Unlimited-life minutes as the windows write them: "60m", "1h1m", "2h", "1d1h".
  static std::string LifeTimeText(int minutes);
  std::string ToJson() const;
  // Unreadable or empty text gives the defaults (and false); members that are missing or
  // not integers stay 0, and a negative prize count reads as 0 (nothing to grant).
  static bool FromJson(std::string_view text, VersionUpdateInfo& out);
};

}  // namespace pf
