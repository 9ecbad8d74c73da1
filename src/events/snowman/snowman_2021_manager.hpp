#pragma once
#include <string>
#include <vector>

#include "board/item_types.hpp"
#include "engine/clock.hpp"
#include "events/common/staged_event.hpp"

namespace pf {

using Snowman2021StagePrize = StagePrizeCounts;

// The snowman of winter 2021: four stages of cubes of one colour each, counted in won new
// levels, each paying a prize (once more for a video), the next stage on a later calendar day.
// Behind the seasonal gate.
class Snowman2021Manager : public StagedEventState {
 public:
  static constexpr int kStages = 4;
  static constexpr const char* kWindowId = "zvk_Snowman_2021_12_10_To_1_2";

  static Snowman2021Manager& Instance();
  static void ResetInstanceForTest();
  static std::string Key(const char* field) { return std::string("zvk_Key") + field + "_Snowman2021Manager"; }
  // Target and colour of a stage index: 500 and none outside the four stages.
  static int StageTarget(int stage);
  static EColorType StageColour(int stage);

  void LoadState();
  void CheckExpiry();
  void RefreshOpenState();
  void ResetDailyPopCount();
  bool CanPopToday() const;
  bool CanMoveToNextStage() const;
  void AddPopCount();
  void OnElementCollected(EColorType colour, int count, int x, int y);
  void CommitLevelCollect();
  Snowman2021StagePrize ClaimStagePrize();
  // The video double: pays the claimed prize again only against the offer armed by the claim.
  bool GrantStagePrizeAgain();
  bool DoubleArmed() const { return doubleArmed_; }
  void MoveToNextStage();
  EColorType GetStageIconKind() const { return StageColour(CurStage); }
  int GetStageTarget() const { return StageTarget(CurStage); }
  void MarkCompletedByOrder();
  bool IsFinished() const { return CurStage > 2 && CurStageReceivePrize == 1; }
  Snowman2021StagePrize GetStagePrize(int stage) const;
  // The prize table's row of a stage (blank outside the four).
  static Snowman2021StagePrize StagePrize(int stage);

  int LastCommitted = 0;     // what the last commit added, for the victory screen; not saved

 private:
  Snowman2021Manager() = default;
  static KeyOf Keys() { return Key; }
  std::vector<Snowman2021StagePrize> prizes_;
  bool doubleArmed_ = false;
};

}  // namespace pf
