#pragma once
#include <vector>

namespace pf {

// Every twentieth level from level index 9 on is a chest milestone (9, 29, ..., 19989).
// Answers which milestone comes next after the prize level the player has already taken.
class LevelChestMilestones {
 public:
  static constexpr int kFirst = 9;
  static constexpr int kStep = 20;
  static constexpr int kCount = 1000;

  static LevelChestMilestones& Instance();
  // Marks the milestone levels of the level list as chest levels.
  void Load();
  // The first milestone past the prize level; 0 when none is left.
  static int GetNextMilestone(int prizeLevel);
  int GetNextMilestone() const;
  // The next milestone minus the one before it (-1 before the first): 10, then 20; 0 when none.
  static int GetMilestoneSpan(int prizeLevel);
  int GetMilestoneSpan() const;
  const std::vector<int>& List() const { return list_; }

 private:
  LevelChestMilestones();
  std::vector<int> list_;
};

}  // namespace pf
