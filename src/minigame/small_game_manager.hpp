#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "minigame/small_game_info.hpp"

namespace pf {

// The mini-game's seven bonus stages, unlocked by map progress: which wait to be played (in the
// order they unlocked), which are done, the stage being played, and the counts that pace the
// video doubling a stage's coins. Every change is saved at once.
class SmallGameManager : public Singleton<SmallGameManager> {
 public:
  static constexpr const char* kUnDoneKey = "zvk_KeyUnDone_SmallGameManager_20230922";
  static constexpr const char* kHasDoneKey = "zvk_KeyHasDone_SmallGameManager";
  static constexpr const char* kAdsShowCountKey = "zvk_KeyAdsShowCount_SmallGameManager";
  static constexpr const char* kVictoryCountKey = "zvk_KeyVictoryCount_SmallGameManager";
  static constexpr const char* kAdsTotalCountKey = "zvk_KeyAdsTotalCount_SmallGameManager";
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_SmallGameManager";
  static constexpr const char* kMaxTimeName = "miniGameRV_maxTime";
  static constexpr const char* kFrequencyName = "miniGameRV_frequency";
  static constexpr const char* kEventPrefix = "MiniGame_RV_";
  static constexpr int kStageCount = 7;

  // "3,0," and back; what is not a stage id, and repeats, are dropped.
  static std::vector<int> ParseIds(const std::string& text);
  static std::string JoinIds(const std::vector<int>& ids);

  void Load();
  void RefreshUnDone();
  bool IsUnDoneAtLevel(int levelIndex) const;
  int GetFirstUnDone() const { return unDone_.empty() ? -1 : unDone_.front(); }
  int GetLastUnDone() const { return unDone_.empty() ? -1 : unDone_.back(); }
  const SmallGameInfo* GetStage(int id) const;
  // Pays the current stage's coins and marks it done, once: false when nothing was paid (no
  // stage, or one not waiting to be played).
  bool CompleteCurrentStage();
  void ResetDailyIfNewDay();
  bool CanOfferDoubleAd() const;

  const std::vector<SmallGameInfo>& Stages() const { return stages_; }
  const std::vector<int>& UnDone() const { return unDone_; }
  const std::vector<int>& HasDone() const { return hasDone_; }
  int AdsShowCount() const { return adsShowCount_; }
  int VictoryCount() const { return victoryCount_; }
  int AdsTotalCount() const { return adsTotalCount_; }
  UnixSeconds LastResetTime() const { return lastResetTime_; }
  void SetAdsShowCount(int n);
  void SetVictoryCount(int n);
  void SetAdsTotalCount(int n);

  int CurrentStageId = -1;

 private:
  friend class Singleton<SmallGameManager>;
  SmallGameManager() = default;
  void WriteUnDone();
  void WriteHasDone();

  std::vector<SmallGameInfo> stages_;
  std::vector<int> unDone_, hasDone_;
  int adsShowCount_ = 0, victoryCount_ = 0, adsTotalCount_ = 0;
  UnixSeconds lastResetTime_ = 0;
};

// The picture of a stage on its card and its unlock tip.
const char* SmallGameStageArt(int id);

// A milestone of the mini-game by its name in the milestone table.
void SendSmallGameMilestone(const std::string& name);

}  // namespace pf
