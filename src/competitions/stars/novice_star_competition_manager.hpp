#pragma once
#include <array>
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/clock.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The novice star competition: once per install, for players between levels 20 and 49, a run
// to the end of the next calendar day that counts the stars won. 15, 45 and 90 stars earn the
// three personal prizes; once the run has ended the final place on the star board earns a
// place prize. Stars still count after the end, until the run is settled.
class NoviceStarCompetitionManager : public Singleton<NoviceStarCompetitionManager> {
 public:
  static constexpr const char* kId = "NoviceStarCompetition_ID_2021_7_19";
  static constexpr int kFromLevel = 20, kToLevel = 49;
  // The longest run (opened at midnight): an end further off is not a real one.
  static constexpr long long kMaxRunSeconds = 2LL * 86400;
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_NoviceStarCompetitionManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_NoviceStarCompetitionManager";
  static constexpr const char* kKeyOpenStatus = "zvk_KeyOpenStatus_NoviceStarCompetitionManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_NoviceStarCompetitionManager";
  static constexpr const char* kKeyProgress = "zvk_KeyProgress_NoviceStarCompetitionManager";
  static constexpr const char* kKeyGetPersonalPrizeCount = "zvk_KeyGetPersonalPrizeCount_NoviceStarCompetitionManager";

  int IsValid = 0;
  UnixSeconds EndTime;
  std::string OpenStatus;
  int PopCount = 0;
  int Progress = 0;
  int GetPersonalPrizeCount = 0;

  void LoadSaved();
  void TryOpen();
  int GetDurationMinutes() const;
  // Stars of a won level (already multiplied by the more-stars offer), and the level played.
  void AddProgress(int stars, int level);

  const std::array<int, 3>& GetThresholds() const { return thresholds_; }
  int GetCurrentThreshold() const;
  bool CanClaimPersonalPrize() const;
  StarCompetitionReward GetPersonalPrize() const;
  StarCompetitionReward ClaimPersonalPrize();
  StarCompetitionReward ClaimAllPersonalPrizes();

  std::vector<StarCompetitionReward> GetRankPrizes(int boardSize) const;
  StarCompetitionReward GetMyRankPrize(int boardSize, int& place) const;
  void GetRankPrizeDisplay(int boardSize, int place, std::string& icon, int& count) const;
  bool CanClaimRankPrize() const;
  StarCompetitionReward ClaimRankPrize();

  void CheckExpire();
  bool ShouldPop() const;
  void AddPopCount();
  bool IsEnded() const;
  int GetSecondsLeft() const;
  UnixSeconds GetEndTime() const { return EndTime; }

 private:
  friend class Singleton<NoviceStarCompetitionManager>;
  NoviceStarCompetitionManager();
  int Level() const;
  void Settle(bool zeroPersonal);
  void Save() const;

  std::array<int, 3> thresholds_{15, 45, 90};
  std::vector<StarCompetitionReward> personal_;
  std::vector<StarCompetitionReward> rank_;
};

}  // namespace pf
