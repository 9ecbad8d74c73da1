#pragma once
#include "frame/services/ads_prize.hpp"  // RollAdsPrizeType, which the goal dialog rolls
#include "frame/singleton.hpp"
#include "platform/video_offer_counter.hpp"  // the lifetime milestones of video counters

namespace pf {

// Counts, over the player's life, the goal dialog's videos that paid, and reports the
// milestones of that count.
class GoalTipsManager : public Singleton<GoalTipsManager> {
 public:
  static constexpr const char* kTotalCountKey = "zvk_KeyAdsTotalCount_GoalTipsManager";
  static constexpr const char* kEventPrefix = "GoalTips_RV_";

  void Load();
  int TotalCount() const { return totalCount_; }
  // Stored at once; 1, 3, 5 and 10 send "GoalTips_RV_" + n.
  void SetTotalCount(int n);

 private:
  friend class Singleton<GoalTipsManager>;
  GoalTipsManager() = default;
  int totalCount_ = 0;
};


// Puts the prize into the level's start: a free start booster or the extra moves.
void GrantAdsPrize(int prize);

}  // namespace pf
