#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "player/reward_item.hpp"

namespace pf {

// What the staged seasonal events (the anniversary copies and both snowmen) share: the counts
// of a stage prize as the player state grants them, and their state's small rules.
struct StagePrizeCounts {
  int Coins = 0, RandomPosRocket = 0, RandomPosBomb = 0, RandomPosBall = 0, Hammer = 0, CrossRocket = 0,
      FerrisWheel = 0, InfiniteLifeMinutes = 0;
};

// The state the cube events (the anniversary copies, the 2021 snowman) keep, one key a field
// named by the event's own key rule, and the writes they share.
struct StagedEventState {
  using KeyOf = std::function<std::string(const char* field)>;
  int IsValid = 0;
  UnixSeconds EndTime, StartTime, CompletedTime, LastPopResetTime;
  int CurStage = 0;
  int ProgressInCurStage = 0;
  int CurStageCompleted = 0;
  int CurStageReceivePrize = 0;
  int PopCount = 0;
  std::string OpenStatus;
  int PendingCollected = 0;  // the level in play; cleared when committed

  // A completed stage's prize waits to be claimed.
  bool HasPrizeToClaim() const;

 protected:
  StagedEventState();
  void LoadStaged(const KeyOf& key);
  // Open at the first stage for the date window `id` ending at `end`; the open token goes out.
  void SaveOpened(const KeyOf& key, const char* id, UnixSeconds end);
  // The next stage from nothing.
  void SaveNextStage(const KeyOf& key);
  // The stage reached its target now.
  void SaveCompleted(const KeyOf& key);
  // Closes after the end unless a prize still waits.
  void ExpireAfterEnd(const KeyOf& key);
  // The day's pops start again on a new calendar day.
  void ResetPopsOnNewDay(const KeyOf& key);
  void SaveInt(const KeyOf& key, const char* field, int value);
};

namespace staged_event {
// Gold reported from the activity, the six booster counts stored once, then the infinite lives.
void Grant(const StagePrizeCounts& p);
// One reward line per non-zero count in the order coins, the six boosters, infinite lives;
// `times` multiplies only the shown text (the video double shows twice the amounts).
std::vector<RewardItem> RewardLines(const StagePrizeCounts& p, int times = 1);
// Local wall-clock instant.
UnixSeconds Local(int y, int mo, int d, int h, int mi, int s);
// Strictly inside (start, end): a clock on a bound is outside.
bool Inside(UnixSeconds start, UnixSeconds end);
// A saved date; empty or unreadable text reads as the earliest date.
UnixSeconds ReadDate(const char* key);
void SaveInt(const std::string& key, int value);
void SaveDate(const std::string& key, UnixSeconds value);
void SaveText(const std::string& key, const std::string& value);
// Whole days from `from` to now, truncated, plus 1.
int DaysSincePlusOne(UnixSeconds from);
// The attribution milestone of `name` from the token table; nothing when it has no token.
void Milestone(const std::string& name);
// The seasonal gate that stands for the level no player reaches.
bool GateOpen();
// A count in the level in play counts only on a normal level at or past the player's current one.
bool CountsInLevelInPlay();
}  // namespace staged_event

}  // namespace pf
