#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"
#include "player/reward_item.hpp"

namespace pf {

// What a day task counts; also what the board reports (createRocket ... colorBall_Bomb).
enum class EveryDayTaskKind {
  createRocket = 0,
  winAtFirst = 1,
  createBomb = 2,
  movesCount = 3,
  createColorBall = 4,
  getStar_3 = 5,
  doubleBall = 6,
  rocket_Rocket = 7,
  rocket_Bomb = 8,
  bomb_Bomb = 9,
  colorBall_Rocket = 10,
  colorBall_Bomb = 11,
  autoMax = 12,  // also: no kind
};
inline constexpr int kEveryDayTaskKinds = 12;

// The board's report name of a kind ("createRocket", "doubleBall", ...) and back; autoMax for
// a name that is no kind.
const char* EveryDayKindName(EveryDayTaskKind kind);
EveryDayTaskKind EveryDayKindFromName(std::string_view name);

// One prize: the day tasks', the key activity's and the Halloween stages'.
struct EveryDayPrize {
  ItemKind Kind = ItemKind::none;
  int Count = 0;
};

struct EveryDayTask {
  int Id = 0;
  int DayOfWeek = 0;  // Sunday 0 ... Saturday 6
  EveryDayTaskKind Kind = EveryDayTaskKind::autoMax;
  std::vector<int> Targets;  // three, ascending
  std::string TitleKey, DescKey;
  std::vector<EveryDayPrize> Prizes;  // prize i belongs to target i
  int GetFinalTarget() const { return Targets.empty() ? 0 : Targets.back(); }
};

// This level's counts, one per kind; cleared together when a level starts.
struct EveryDayLevelCounters {
  std::array<int, kEveryDayTaskKinds> counts{};
  int Get(EveryDayTaskKind kind) const;
  void Add(EveryDayTaskKind kind, int n);
  void Clear() { counts.fill(0); }
};

// One task a calendar day, picked by the weekday: three targets, each unlocking one prize, the
// three claimed in order. Only the player's newest level counts: the board's reports gather in
// the level counters, which join the task's progress when that level is won.
class EveryDayActivityManager {
 public:
  static constexpr const char* kKeyAdsTotalCount = "zvk_KeyAdsTotalCount_EveryDayActivityManager";
  static constexpr const char* kKeyCurrentID = "zvk_KeyCurrentID_EveryDayActivityManager";
  static constexpr const char* kKeyCurrentProgress = "zvk_KeyCurrentProgress_EveryDayActivityManager";
  static constexpr const char* kKeyHasGetPrizeCount = "zvk_KeyHasGetPrizeCount_EveryDayActivityManager";
  static constexpr const char* kKeyActivityEndTime = "zvk_KeyActivityEndTime_EveryDayActivityManager";
  // A day's task ends 10 s after the day's last second, so at 00:00:09.
  static constexpr int kEndAfterMidnight = 9;
  // No day's end lies further off than this: a later saved end (a clock set back) is over.
  static constexpr int kLongestDaySeconds = 86400 + 10;
  static constexpr int kPrizes = 3;

  static EveryDayActivityManager& Instance();
  static void ResetInstanceForTest();

  void LoadState();
  void ExpireIfDone();
  void RefreshDay();
  const EveryDayTask* GetCurrentTask() const;
  int GetSecondsLeft() const;
  bool HasPrizeToClaim() const;
  bool GetNextTarget(int& target) const;
  // Claims every reached prize in order (at most three); the total count claimed.
  void ClaimAll(int& total);
  ItemKind GetFirstPrizeKind() const;
  bool GetUnshownProgress(EveryDayTaskKind& kind, int& delta) const;
  void MarkProgressShown() { ShownProgress = CurrentProgress; }
  void ClearLevelCounters() { LevelCounters.Clear(); }
  // A report of the board, the end bonus or the victory screen at cell (column, row).
  void OnElementCollected(EveryDayTaskKind kind, int count, int column, int row);
  void CommitLevelProgress();
  bool GetLevelCount(EveryDayTaskKind& kind, int& count) const;
  void SetAdsTotalCount(int n);
  // The fill of the home button's bar for a progress value.
  float BarFill(int progress) const;

  const EveryDayTask* FindTaskById(int id) const;
  const EveryDayTask* FindTaskByDay(int day) const;
  const std::vector<EveryDayTask>& Tasks() const { return tasks_; }
  static std::vector<EveryDayTask> BuildTaskTable();

  int AdsTotalCount = 0;
  int CurrentID = -1;
  int CurrentProgress = 0;
  int HasGetPrizeCount = 0;
  int ShownProgress = 0;
  UnixSeconds ActivityEndTime = 0;
  EveryDayLevelCounters LevelCounters;

 private:
  EveryDayActivityManager() = default;
  bool Open() const;
  UnixSeconds Now() const;
  // The saved end unless it lies further off than a day can (then long past).
  UnixSeconds EndTime() const;
  void ClaimNext(int& count);
  void ClearTask();
  std::vector<EveryDayTask> tasks_;
};

}  // namespace pf
