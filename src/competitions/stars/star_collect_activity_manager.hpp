#pragma once
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/clock.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The star tournament: from level 50, while no other competition runs, a run to the last
// minute of the next Tuesday, Thursday or Sunday that counts the stars won. Once it has ended
// the final place on the star board earns a prize, places 1 to 3 also cups, which add up over
// every run and rank the player on the cup board. A claimed or dismissed run opens the next
// one at once.
class StarCollectActivityManager : public Singleton<StarCollectActivityManager> {
 public:
  static constexpr int kFromLevel = 50;
  // The longest run (a Friday just after midnight): an end further off is not a real one.
  static constexpr long long kMaxRunSeconds = 3LL * 86400;
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_StarCollectActivityManager";
  static constexpr const char* kKeyCupNum = "zvk_KeyCupNum_StarCollectActivityManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_StarCollectActivityManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_StarCollectActivityManager";
  static constexpr const char* kKeyRuleContinue = "zvk_KeyRuleContinue_StarCollectActivityManager";
  static constexpr const char* kKeyShowRuleCount = "zvk_KeyShowRuleCount_StarCollectActivityManager";
  static constexpr const char* kKeyProgress = "zvk_KeyProgress_StarCollectActivityManager";
  // Milestone names of the places reached: 1, 2, 3, 4-5, 6-10.
  static constexpr const char* kPlaceMilestones[5] = {"1_get_starranking1_act", "1_get_starranking2_act",
                                                      "1_get_starranking3_act", "1_get_starranking4to5_act",
                                                      "1_get_starranking6to10_act"};

  int CupNum = 0;
  int IsValid = 0;
  UnixSeconds EndTime;
  int PopCount = 0;
  int RuleContinue = 0;
  int ShowRuleCount = 0;
  int Progress = 0;

  void LoadSaved();
  void TryOpen();
  int GetDurationMinutes() const;
  void AddProgress(int stars, int level);

  std::vector<StarCompetitionReward> GetRankPrizes(int boardSize) const;
  StarCompetitionReward GetMyRankPrize(int boardSize, int& place) const;
  void GetRankPrizeDisplay(int boardSize, int place, std::string& icon, int& count, int& cups) const;
  bool CanClaimRankPrize() const;
  StarCompetitionReward ClaimRankPrize();

  void CheckExpire();
  bool ShouldPop() const;
  void AddPopCount();
  void AddRuleContinue();
  bool IsEnded() const;
  int GetSecondsLeft() const;
  void SetCupNum(int cups);

 private:
  friend class Singleton<StarCollectActivityManager>;
  StarCollectActivityManager();
  int Level() const;
  void Close();
  void SaveInt(const char* key, int value) const;

  std::vector<StarCompetitionReward> rank_;
};

}  // namespace pf
