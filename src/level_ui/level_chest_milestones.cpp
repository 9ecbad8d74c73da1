/*
 * Builds the fixed list of chest levels, hands it to ProgressManager and finds the next milestone
 * by arithmetic instead of searching the list. The overloads without an argument use the stored
 * prize level.
 */
#include "level_ui/level_chest_milestones.hpp"

#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

LevelChestMilestones& LevelChestMilestones::Instance() {
  static LevelChestMilestones instance;
  return instance;
}

LevelChestMilestones::LevelChestMilestones() {
  for (int k = 0; k < kCount; ++k) list_.push_back(kFirst + kStep * k);
}

void LevelChestMilestones::Load() { ProgressManager::Instance().MarkChestLevels(list_); }

int LevelChestMilestones::GetNextMilestone(int prizeLevel) {
  if (prizeLevel < kFirst) return kFirst;
  // Whole steps passed, plus one to land strictly beyond: prize levels 9 and 28 both give k = 1
  // and so 29, while 19989 gives k = 1000, past the last entry, and so 0.
  const int k = (prizeLevel - kFirst) / kStep + 1;
  return k < kCount ? kFirst + kStep * k : 0;
}

int LevelChestMilestones::GetMilestoneSpan(int prizeLevel) {
  const int m = GetNextMilestone(prizeLevel);
  if (m == 0) return 0;
  return m == kFirst ? kFirst + 1 : kStep;
}

int LevelChestMilestones::GetNextMilestone() const {
  return GetNextMilestone(PlayerDataManager::Instance().Inventory().progressPrizeLevel);
}

int LevelChestMilestones::GetMilestoneSpan() const {
  return GetMilestoneSpan(PlayerDataManager::Instance().Inventory().progressPrizeLevel);
}

}  // namespace pf
