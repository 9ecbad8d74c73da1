#pragma once
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/clock.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/singleton.hpp"

namespace pf {

// One prize of the bell collect activity: a personal prize or the reward of a place.
struct CollectActivityReward {
  int Coin = 0;
  int Rocket = 0;
  int Bomb = 0;
  int ColorBall = 0;
  int Hammer = 0;
  int CrossRocket = 0;
  int FerrisWheel = 0;
  int InfiniteLifeMinutes = 0;
  int FreeRocketMinutes = 0;
  int FreeBombMinutes = 0;
  int FreeColorBallMinutes = 0;

  CollectActivityReward() = default;
  explicit CollectActivityReward(int coin) : Coin(coin) {}
  bool IsEmpty() const;
  // The part a star competition's grant and display understand (everything but the free minutes).
  StarCompetitionReward AsStarReward() const;
};
CollectActivityReward operator+(const CollectActivityReward& a, const CollectActivityReward& b);

// Bells cleared in the level in progress.
struct CollectActivityLevelCount {
  int Count = 0;
};

// The bell collect activity: inside its dated windows some new cubes carry a bell; the bells
// cleared in a won new level add to the progress, which is ranked on the bell board. Three
// personal prizes pay at fixed thresholds and the final place pays once the window has ended.
// Two copies run the same rules: the February windows and the New Year one; at most one of
// them is open at a time.
class CollectActivityBase {
 public:
  static constexpr int kFromLevel = 50;
  static constexpr int kBellChance = 10;  // in 100 new cubes
  struct Window {
    const char* id;
    CivilTime start;
    CivilTime end;
  };
  struct Keys {
    const char* isValid;
    const char* endTime;
    const char* popCountResetTime;
    const char* openStatus;
    const char* popCount;
    const char* ruleContinue;
    const char* showRuleCount;
    const char* progress;
    const char* personalPrizeCount;
    const char* cashNum;
  };
  struct Variant {
    Keys keys;
    std::vector<Window> windows;
    std::vector<int> thresholds;
    std::vector<CollectActivityReward> personalPrizes;
    std::vector<CollectActivityReward> rankRewards;
    CollectTipKind tipKind;
    const char* openMilestone;
    const char* prizeMilestones[3];
  };
  virtual ~CollectActivityBase() = default;

  float CashNum = 0;
  int GetPersonalPrizeCount = 0;
  int IsValid = 0;
  UnixSeconds EndTime;
  std::string OpenStatus;
  int PopCount = 0;
  UnixSeconds PopCountResetTime;
  int RuleContinue = 0;
  int ShowRuleCount = 0;
  int Progress = 0;
  int ShownProgress = 0;
  std::vector<int> PrizeThresholds;
  std::vector<CollectActivityReward> PersonalPrizes;
  std::vector<CollectActivityReward> RankRewards;
  CollectActivityLevelCount LevelCollected;

  void LoadSaved();
  bool FindOpenWindow(UnixSeconds& end, std::string& id) const;
  void TryOpen();
  void ResetDailyPopCount();
  void CheckExpire();
  bool ShouldPop() const;
  void IncPopCount();
  bool IsEnded() const;
  int GetSecondsLeft() const;
  bool HasUnshownProgress(int& difference) const;
  void MarkProgressShown() { ShownProgress = Progress; }

  void ResetLevelCollected() { LevelCollected.Count = 0; }
  void AddLevelCollected(int count, int x, int y);
  bool TryGetLevelCollected(int& count) const;
  void CommitLevelCollected(int levelInPlay);
  void AddProgress(int count);
  void SetCashNum(float cash);

  int GetNextPrizeThreshold() const;
  CollectActivityReward GetCurrentPersonalPrize() const;
  bool CanClaimPersonalPrize() const;
  CollectActivityReward ClaimPersonalPrize();
  CollectActivityReward ClaimAllPersonalPrizes();

  std::vector<CollectActivityReward> GetRankRewards(int participants) const;
  CollectActivityReward GetMyRankReward(int participants, int& index) const;
  bool CanClaimRankReward() const;
  CollectActivityReward ClaimRankReward();
  void GetRankRewardItem(int participants, int index, std::string& key, int& count) const;

  void IncRuleContinue();
  CollectTipKind TipKind() const { return variant_.tipKind; }
  // Tests lower the New Year copy's thresholds, which play never reaches.
  void SetThresholdsForTest(std::vector<int> t) { PrizeThresholds = std::move(t); }

 protected:
  explicit CollectActivityBase(Variant v);
  // The other copy: while it is open this one stays shut.
  virtual const CollectActivityBase& Other() const = 0;

 private:
  int Level() const;
  void Grant(const CollectActivityReward& r, bool withFreeMinutes) const;
  void Upload(int level) const;
  void Close(bool clearProgress);
  void SaveInt(const char* key, int value) const;

  Variant variant_;
};

class CollectActivityManager : public CollectActivityBase, public Singleton<CollectActivityManager> {
 public:
  using Singleton<CollectActivityManager>::Instance;
  using Singleton<CollectActivityManager>::ResetForTest;

 protected:
  const CollectActivityBase& Other() const override;

 private:
  friend class Singleton<CollectActivityManager>;
  CollectActivityManager();
};

class CollectActivity_NewYear2023 : public CollectActivityBase, public Singleton<CollectActivity_NewYear2023> {
 public:
  using Singleton<CollectActivity_NewYear2023>::Instance;
  using Singleton<CollectActivity_NewYear2023>::ResetForTest;

 protected:
  const CollectActivityBase& Other() const override;

 private:
  friend class Singleton<CollectActivity_NewYear2023>;
  CollectActivity_NewYear2023();
};

}  // namespace pf
