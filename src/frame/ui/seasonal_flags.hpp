#pragma once
#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

// Holiday looks by date alone, on the local wall clock with both ends excluded; nothing is
// saved, every answer is the clock's at the moment it is asked.
class Christmas2022SkinFlag {
 public:
  static Christmas2022SkinFlag& Instance();
  bool IsSkinOn() const;  // 2023-12-08 00:00:00 .. 2023-12-26 23:59:59
};

class NewYear2023SkinFlag {
 public:
  static NewYear2023SkinFlag& Instance();
  bool IsSkinOn() const;  // 2023-12-27 00:00:00 .. 2024-01-02 23:59:59
};

class LoverDay2024Theme {
 public:
  static LoverDay2024Theme& Instance();
  bool IsThemeOn() const;  // 2024-02-05 00:00:00 .. 2024-02-25 23:59:59
};

class FestivalFlag {
 public:
  static FestivalFlag& Instance();
  bool IsFestivalOn() const;  // 2021-10-25 00:00:00 .. 2021-11-14 23:59:59
};

// The older Christmas look, switched off for good: its snow and variants never show.
class ChristmasLookState {
 public:
  static ChristmasLookState& Instance();
  void Init() {}
  bool IsLookOn() const { return false; }
  bool IsSnowOn() const { return false; }
  // Raised by nothing in this game; emptied at every scene switch.
  Signal<> OnLookChanged;
};

namespace seasonal_flags {
// Whether the local time `localNow` (the wall clock's NowLocal) lies strictly inside the window.
bool Inside(UnixSeconds localNow, const CivilTime& start, const CivilTime& end);
// The Christmas or the New Year look is on: the map and the levels play their festive tunes.
bool FestiveMusicOn();
inline constexpr const char* kMapMusic = "music_loading_christmas";
inline constexpr const char* kLevelMusic = "music_gaming_christmas";
}  // namespace seasonal_flags

}  // namespace pf
