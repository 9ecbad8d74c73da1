#pragma once
#include <vector>

#include "engine/clock.hpp"
#include "player/reward_item.hpp"

namespace pf {

// One start booster's free-time window: while now lies in [start, end) the booster is free and
// unlimited at every level start.
class ReturnRewardEntry {
 public:
  static constexpr const char* kStartTimeKey = "KeyStartTime_ReturnRewardManager";
  static constexpr const char* kEndTimeKey = "KeyEndTime_ReturnRewardManager";

  explicit ReturnRewardEntry(ItemKind kind);
  ItemKind Kind() const { return kind_; }
  UnixSeconds StartTime() const { return start_; }
  UnixSeconds EndTime() const { return end_; }
  // Whole seconds from now to the end while the window runs (0 in its last second); else -1.
  int GetRemainingSeconds() const;
  // A new window from now for `minutes` plus the whole minutes the running one still had.
  void AddFreeTime(int minutes);

 private:
  ItemKind kind_;
  UnixSeconds start_ = 0, end_ = 0;
};

// Free time for the three start boosters, as bought packs and event prizes grant it.
class ReturnRewardManager {
 public:
  static constexpr const char* kCanGetPrizeKey = "KeyCanGetPrize_ReturnRewardManager";
  // What one count of the returning player's prize gives.
  static constexpr float kPrizeLifeHours = 0.5f;
  static constexpr int kPrizeFreeMinutes = 15;

  static ReturnRewardManager& Instance();
  static void ResetInstanceForTest();

  // Rebuilds the three entries (rocket, bomb, colour ball) from their saves.
  void Load();
  ReturnRewardEntry* FindEntry(ItemKind kind);
  // Seconds of free time left for the kind; -1 when none runs or the kind has no entry.
  int GetRemainingTime(ItemKind kind);
  void SetItemFreeTime(ItemKind kind, int minutes);
  const std::vector<ReturnRewardEntry>& Entries() const { return entries_; }

  // The returning player's prize: no screen offers it.
  int GetCanGetPrize() const { return canGetPrize_; }
  void SetCanGetPrize(int flag);
  // Only while the flag is 1: unlimited lives and free time for every start booster by `count`,
  // then the flag is cleared. False when nothing was granted.
  bool ClaimPrize(int count);

 private:
  ReturnRewardManager() = default;
  std::vector<ReturnRewardEntry> entries_;
  int canGetPrize_ = 0;
};

}  // namespace pf
