#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "events/common/staged_event.hpp"

namespace pf {

using SnowmanStagePrize = StagePrizeCounts;

// The snowman of winter 2019: ten stages of won new levels, each claim growing the snowman.
// Behind the seasonal gate; its map snow follows the dates alone.
class SnowmanManager {
 public:
  static constexpr int kStages = 10;
  static constexpr const char* kWindowId = "zvk_Snowman_2019_12_16_To_1_5";

  static SnowmanManager& Instance();
  static void ResetInstanceForTest();
  static std::string Key(const char* field) { return std::string("zvk_Key") + field + "_SnowmanManager"; }
  // The target list of a current level (up to 1099, or above).
  static std::vector<int> Targets(int currentLevel);

  void LoadState();
  void CheckExpiry();
  void RefreshOpenState();
  void ResetDailyPopCount();
  bool HasPrizeToClaim() const;
  bool CanPopToday() const;
  void AddPopCount();
  void AddProgress();
  SnowmanStagePrize ClaimStagePrize();
  int GetStageTarget() const;
  bool IsInEventDates() const;
  void MarkCompletedByOrder();
  SnowmanStagePrize GetStagePrize(int stage) const;
  // The prize table's row of a stage (blank outside the ten).
  static SnowmanStagePrize StagePrize(int stage);

  int IsValid = 0;
  UnixSeconds EndTime = 0, LastPopResetTime = 0;
  int CurStage = 0;
  int ProgressInCurStage = 0;
  int PopCount = 0;
  std::string PrizeStatus;

 private:
  SnowmanManager();
  std::vector<SnowmanStagePrize> prizes_;
};

}  // namespace pf
