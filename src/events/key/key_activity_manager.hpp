#pragma once
#include <vector>

#include "engine/clock.hpp"
#include "events/daily/every_day_activity_manager.hpp"

namespace pf {

// The weekend keys: from level 40 a run starts by itself on an allowed weekday and lasts to the
// weekend's end; every newly won map level gives a key, and ten keys pay 5000 coins. Keys past
// ten are lost with the run.
class KeyActivityManager {
 public:
  static constexpr const char* kKeyStartTime = "zvk_KeyStartTime_KeyActivityManager";
  static constexpr const char* kKeyDuration = "zvk_KeyDuration_KeyActivityManager";
  static constexpr const char* kKeyProgress = "zvk_KeyProgress_KeyActivityManager";
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_KeyActivityManager";
  static constexpr int kTarget = 10;
  static constexpr int kPrizeGold = 5000;
  // The current levels from which Sunday, then Friday, join the weekend.
  static constexpr int kSundayFrom = 100, kFridayFrom = 500;
  // No run lasts longer (Friday 00:00 to Sunday 23:59) or starts later than a day from now: a
  // saved run outside that (a clock moved back, a damaged save) is over.
  static constexpr int kLongestRunMinutes = 3 * 1440;
  static constexpr int kFurthestStartSeconds = 86400;

  static KeyActivityManager& Instance();
  static void ResetInstanceForTest();

  void LoadState();
  void ExpireIfDone();
  void TryStart();
  bool CanStart() const;
  // Minutes from now to the run's end for a run starting now.
  int ComputeDurationMinutes() const;
  int GetSecondsLeft() const;
  bool HasPrizeToClaim() const;
  bool HasUnshownProgress() const { return IsValid == 1 && ShownProgress < Progress; }
  void MarkProgressShown() { ShownProgress = Progress; }
  void OnLevelWin();
  // The prizes granted, or empty when none was due.
  std::vector<EveryDayPrize> Claim();
  static std::vector<EveryDayPrize> GetPrizeList() { return {{ItemKind::gold, kPrizeGold}}; }
  // The home button's bar for a key count.
  static float BarFill(int keys);

  UnixSeconds StartTime = 0;
  int Duration = 0;
  int Progress = 0;
  int ShownProgress = 0;
  int IsValid = 0;

 private:
  KeyActivityManager() = default;
  bool Open() const;
  // The run's end, or long past for a run whose saved times no run can have.
  UnixSeconds EndTime() const;
  void EndRun();
};

}  // namespace pf
