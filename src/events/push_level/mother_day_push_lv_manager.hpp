#pragma once
#include <vector>

#include "frame/services/event_window_state.hpp"
#include "frame/singleton.hpp"

namespace pf {

// One step of the Mother's Day track; every count 0 when absent.
struct PushLvStepPrize {
  int Index = 0;
  int Gold = 0;
  int RandomPosRocket = 0, RandomPosBomb = 0, RandomPosBall = 0;
  int Hammer = 0, CrossRocket = 0, FerrisWheel = 0;
  int InfiniteLifeMinutes = 0;
  int Lives = 0;
};

// Nine prize steps along the level map: a step is reached after a fixed number of levels passed
// since the run opened, and claimed one at a time; the ninth claim ends the run. Only the
// current level counts, so nothing breaks the progress.
class MotherDayPushLvManager : public Singleton<MotherDayPushLvManager>, public EventWindowState {
 public:
  static constexpr const char* kKeyGetPrizeCount = "zvk_KeyGetPrizeCount_MotherDayPushLvManager";
  static constexpr const char* kKeyStartLv = "zvk_KeyStartLv_MotherDayPushLvManager";

  // The nine steps' prizes, in order.
  static std::vector<PushLvStepPrize> BuiltPrizes();
  // Where the flag stands on the 26 marks of the track after `passed` levels.
  static int TrackPosition(int passed);

  void LoadState();
  int GetPrizeCount() const { return PrizeCount; }
  int GetStartLv() const { return StartLv; }
  const PushLvStepPrize* GetPrize(int index) const;
  bool HasPrizeToClaim() const;
  // Grants the next step; the empty record when none may be claimed.
  PushLvStepPrize ClaimPrize();

  int PrizeCount = 0;
  int StartLv = 0;
  std::vector<int> StepLevels;
  std::vector<PushLvStepPrize> Prizes;

 private:
  friend class Singleton<MotherDayPushLvManager>;
  MotherDayPushLvManager();
  void OnOpen();
};

// Announces the Mother's Day track on the two days before it.
class MotherDayPushLvNoticeManager : public Singleton<MotherDayPushLvNoticeManager>, public EventWindowState {
 public:
  void LoadState() { Load(); }

 private:
  friend class Singleton<MotherDayPushLvNoticeManager>;
  MotherDayPushLvNoticeManager();
};

}  // namespace pf
