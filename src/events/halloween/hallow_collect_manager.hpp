#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "events/daily/every_day_activity_manager.hpp"

namespace pf {

// What one stage claim granted, as the reward pop-up shows it.
struct HallowStageGrant {
  int Gold = 0, Rocket = 0, Bomb = 0, Hammer = 0;
};

// The Halloween pumpkins of 30 October to 2 November of every year, behind the seasonal gate:
// every won new level adds one, four stages are claimed one at a time, and a year with a claim
// never opens again. Progress counts while the event is closed; opening starts it at 0.
class HallowCollectManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_HallowCollectManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_HallowCollectManager";
  static constexpr const char* kKeyPrizeStatus = "zvk_KeyPrizeStatus_HallowCollectManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_HallowCollectManager";
  static constexpr const char* kKeyType = "zvk_KeyType_HallowCollectManager";
  static constexpr const char* kKeyProgress = "zvk_KeyProgress_HallowCollectManager";
  static constexpr const char* kKeyHasGetPrizeCount = "zvk_KeyHasGetPrizeCount_HallowCollectManager";
  static constexpr int kStages = 4;

  static HallowCollectManager& Instance();
  static void ResetInstanceForTest();

  void LoadState();
  void RefreshOpenState();
  void CloseIfDone();
  void AddProgress();
  bool HasPrizeToClaim() const;
  bool CanPop() const;
  void MarkPopped();
  long long GetRemainingSeconds() const;
  // Grants the next stage's prize when it is due; all zero when nothing was granted.
  HallowStageGrant ClaimPrize();
  void SyncShownProgress() { ShownProgress = Progress; }
  // The four stage targets of the type, ascending; the last is the bar's full length.
  std::vector<int> GetTargets() const;
  // The prize of the stage after `claimed` claims; empty from the fourth claim on.
  static std::vector<EveryDayPrize> GetStagePrizes(int claimed);

  int IsValid = 0;
  UnixSeconds EndTime = 0;
  std::string PrizeStatus;
  int PopCount = 0;
  bool ShownThisRun = false;
  int Type = 0;
  int Progress = 0;
  int ShownProgress = 0;  // what the pumpkins have flown in; not saved
  int HasGetPrizeCount = 0;

 private:
  HallowCollectManager() = default;
  void Close();
};

}  // namespace pf
