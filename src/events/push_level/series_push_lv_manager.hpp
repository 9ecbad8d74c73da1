#pragma once
#include <string>
#include <vector>

#include "frame/services/event_window_state.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The one prize of a series run; all counts 0 is the empty prize.
struct SeriesPushLvPrize {
  int Gold = 0;
  int RandomPosRocket = 0, RandomPosBomb = 0, RandomPosBall = 0;
  int Hammer = 0, CrossRocket = 0, FerrisWheel = 0;
  int InfiniteLifeMinutes = 0;
  bool IsEmpty() const;
};

// A day's run of first wins in a row: each first win of the next map level counts one, a lost or
// abandoned level throws an unfinished run back to 0, and 25 wins earn one prize. A run lives
// one calendar day, longer while its prize still waits.
class SeriesPushLvRun : public EventWindowState {
 public:
  static constexpr int kTarget = 25;

  struct Config {
    Keys keys;
    const char* progressKey;
    const char* hasGetPrizeCountKey;
    const char* completeTimesKey;
    std::vector<DateWindow> windows;
  };
  void LoadState();
  void AddWinProgress();
  void AddProgress();
  void ResetIfUnfinished();
  bool HasPrizeToClaim() const;
  SeriesPushLvPrize ClaimPrize();
  void SetCompleteTimes(int count);
  void IncPopCount();
  void SyncShownProgress() { ShownProgress = Progress; }
  bool HasNewProgress() const { return isValid == 1 && Progress > ShownProgress; }
  // Between the first win and the target: a lost level would cost the run.
  bool HasProgressAtStake() const { return Progress >= 1 && Progress < kTarget; }

  int CompleteTimes = 0;
  int HasGetPrizeCount = 0;
  int Progress = 0;
  int ShownProgress = 0;
  SeriesPushLvPrize Prize;

 protected:
  explicit SeriesPushLvRun(Config config);

 private:
  void OnOpen();
  Config config_;
};

// The lit Christmas tree, 11 to 26 December 2023.
class SeriesPushLvManager : public Singleton<SeriesPushLvManager>, public SeriesPushLvRun {
 private:
  friend class Singleton<SeriesPushLvManager>;
  SeriesPushLvManager();
};

// The fireworks copy, 27 December 2023 to 2 January 2024.
class SeriesPushLvManager_NewYear_2023 : public Singleton<SeriesPushLvManager_NewYear_2023>,
                                         public SeriesPushLvRun {
 private:
  friend class Singleton<SeriesPushLvManager_NewYear_2023>;
  SeriesPushLvManager_NewYear_2023();
};

// Announces the series event; pops once per run.
class SeriesPushLvNoticeManager : public Singleton<SeriesPushLvNoticeManager>, public EventWindowState {
 public:
  void LoadState() { Load(); }

 private:
  friend class Singleton<SeriesPushLvNoticeManager>;
  SeriesPushLvNoticeManager();
};

}  // namespace pf
