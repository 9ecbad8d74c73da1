#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "frame/services/event_window_state.hpp"
#include "frame/singleton.hpp"

namespace pf {

// One egg's prize; every record sets exactly one amount.
struct HolidayGiftPrize {
  int Index = 0;
  int Coin = 0;
  int Rocket = 0, Bomb = 0, ColorBall = 0;
  int Hammer = 0, CrossRocket = 0, FerrisWheel = 0;
  int InfiniteLifeMinutes = 0;
};
using MotherDayGiftPrize = HolidayGiftPrize;
using FatherDayGiftPrize = HolidayGiftPrize;

// A free gift once on each day of a holiday: the first egg gives one prize, a video the two
// others. Prizes of one run never repeat while another is left to draw.
class HolidayGiftManager : public EventWindowState {
 public:
  static constexpr int kPrizeCount = 10;
  static constexpr int kMaxDraws = 10;

  struct Config {
    Keys keys;
    const char* startTimeKey;
    const char* getPrizeCountKey;
    const char* hasGetPrizeIndexKey;
    std::vector<DateWindow> windows;
    std::function<bool()> levelGate;
    std::array<int, 4> amounts;  // the three coin prizes, the minutes of unlimited lives
    int weightedDraws;           // > table size: the last position takes the excess draws
  };

  explicit HolidayGiftManager(Config config);

  void LoadState();
  void BuildPrizeTable();
  // The first egg of a run, a video ready, or ten minutes since the run opened.
  bool CanPopToday() const;
  // One prize on the first call of a run, two on the second (which ends the run), none after;
  // each granted before it comes back.
  std::vector<HolidayGiftPrize> GetPrize();
  // The positions drawn this run; a damaged record reads as none drawn.
  std::vector<int> DrawnIndexes() const;

  UnixSeconds StartTime = kEarliest;
  int GetPrizeCount = 0;
  std::string HasGetPrizeIndex;
  std::vector<HolidayGiftPrize> PrizeTable;

 private:
  HolidayGiftPrize DrawPrize();
  void Grant(const HolidayGiftPrize& prize) const;
  void OnOpen();
  Config config_;
};

// The Mother's Day gift of 4 to 14 May 2020, behind the seasonal gate.
class MotherDayGiftManager : public Singleton<MotherDayGiftManager>, public HolidayGiftManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_MotherDayGiftManager";
  static constexpr const char* kKeyStartTime = "zvk_KeyStartTime_MotherDayGiftManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_MotherDayGiftManager";
  static constexpr const char* kKeyOpenStatus = "zvk_KeyOpenStatus_MotherDayGiftManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_MotherDayGiftManager";
  static constexpr const char* kKeyGetPrizeCount = "zvk_KeyGetPrizeCount_MotherDayGiftManager";
  static constexpr const char* kKeyHasGetPrizeIndex = "zvk_KeyHasGetPrizeIndex_MotherDayGiftManager";

 private:
  friend class Singleton<MotherDayGiftManager>;
  MotherDayGiftManager();
};

// The Father's Day gift, every player, a run on each day of 5 to 25 February 2024.
class FatherDayGiftManager : public Singleton<FatherDayGiftManager>, public HolidayGiftManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_FatherDayGiftManager";
  static constexpr const char* kKeyStartTime = "zvk_KeyStartTime_FatherDayGiftManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_FatherDayGiftManager";
  static constexpr const char* kKeyOpenStatus = "zvk_KeyOpenStatus_FatherDayGiftManager_20210705";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_FatherDayGiftManager";
  static constexpr const char* kKeyGetPrizeCount = "zvk_KeyGetPrizeCount_FatherDayGiftManager";
  static constexpr const char* kKeyHasGetPrizeIndex = "zvk_KeyHasGetPrizeIndex_FatherDayGiftManager";

 private:
  friend class Singleton<FatherDayGiftManager>;
  FatherDayGiftManager();
};

}  // namespace pf
