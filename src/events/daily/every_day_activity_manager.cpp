/*
 * Gives the player one task per weekday with three prizes at rising targets, and keeps its
 * progress in the preferences. LoadState has to run first, since it builds the table that every
 * task lookup searches. RefreshDay then starts the weekday's task, OnElementCollected gathers
 * counts during a level, CommitLevelProgress moves them into CurrentProgress, and ClaimNext or
 * ClaimAll pays out the targets reached. ExpireIfDone frees CurrentID, and RefreshDay does nothing
 * until it is free, so expiry has to come before a new day can start.
 */
#include "events/daily/every_day_activity_manager.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/preferences.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// Holds the single manager behind a pointer, so that it is built on first use and a reset lets the
// next Instance call build a fresh one.
std::unique_ptr<EveryDayActivityManager>& Slot() {
  static std::unique_ptr<EveryDayActivityManager> instance;
  return instance;
}

// Indexed by the enum's value in both directions, so the order here must follow EveryDayTaskKind.
constexpr const char* kKindNames[kEveryDayTaskKinds] = {
    "createRocket", "winAtFirst", "createBomb",    "movesCount", "createColorBall",  "getStar_3",
    "doubleBall",   "rocket_Rocket", "rocket_Bomb", "bomb_Bomb", "colorBall_Rocket", "colorBall_Bomb"};

// The milestone of the first, second and third prize of a day.
constexpr const char* kPrizeMilestones[EveryDayActivityManager::kPrizes] = {
    "2_everyday_prize1_get", "2_everyday_prize2_get", "2_everyday_prize3_get"};

// The day's end: the last second of the local day holding `now`, plus 10 s.
UnixSeconds DayEnd(UnixSeconds now) {
  // Midnight plus 86409 s: on a 24-hour day that is 00:00:09 of the next day.
  return SavedDate::LocalMidnight(now) + 86400 - 1 + 10;
}

// The kinds without a tip, winAtFirst, movesCount and getStar_3, fall to none; OnElementCollected
// returns before asking for them.
CollectTipKind TipKind(EveryDayTaskKind kind) {
  switch (kind) {
    case EveryDayTaskKind::createRocket: return CollectTipKind::rocket;
    case EveryDayTaskKind::createBomb: return CollectTipKind::bomb;
    case EveryDayTaskKind::createColorBall: return CollectTipKind::colorBall;
    case EveryDayTaskKind::doubleBall: return CollectTipKind::doubleBall;
    case EveryDayTaskKind::rocket_Rocket: return CollectTipKind::rocket_Rocket;
    case EveryDayTaskKind::rocket_Bomb: return CollectTipKind::rocket_Bomb;
    case EveryDayTaskKind::bomb_Bomb: return CollectTipKind::bomb_Bomb;
    case EveryDayTaskKind::colorBall_Rocket: return CollectTipKind::colorBall_Rocket;
    case EveryDayTaskKind::colorBall_Bomb: return CollectTipKind::colorBall_Bomb;
    default: return CollectTipKind::none;
  }
}

// A name with an empty token sends nothing.
void Milestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

const char* EveryDayKindName(EveryDayTaskKind kind) {
  const int i = int(kind);
  return i >= 0 && i < kEveryDayTaskKinds ? kKindNames[i] : "";
}

EveryDayTaskKind EveryDayKindFromName(std::string_view name) {
  for (int i = 0; i < kEveryDayTaskKinds; ++i)
    if (name == kKindNames[i]) return EveryDayTaskKind(i);
  // An unknown name gives autoMax instead of failing.
  return EveryDayTaskKind::autoMax;
}

int EveryDayLevelCounters::Get(EveryDayTaskKind kind) const {
  const int i = int(kind);
  return i >= 0 && i < kEveryDayTaskKinds ? counts[std::size_t(i)] : 0;
}

void EveryDayLevelCounters::Add(EveryDayTaskKind kind, int n) {
  const int i = int(kind);
  // A kind outside the table is dropped here and reads as 0 in Get, so neither can index past the
  // array.
  if (i >= 0 && i < kEveryDayTaskKinds) counts[std::size_t(i)] += n;
}

EveryDayActivityManager& EveryDayActivityManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new EveryDayActivityManager());
  return *slot;
}

void EveryDayActivityManager::ResetInstanceForTest() { Slot().reset(); }

std::vector<EveryDayTask> EveryDayActivityManager::BuildTaskTable() {
  using K = EveryDayTaskKind;
  struct Row {
    int day;
    K kind;
    const char* key;  // "everyday_<key>_title" / "_desc"
    int targets[3];
    ItemKind prize;
  };
  // The day is matched against LocalCivil's weekday, and each list of targets must rise, because
  // prizes are claimed from left to right.
  static constexpr Row kRows[] = {
      {1, K::createRocket, "rocket", {3, 10, 25}, ItemKind::prop_RandomPosRocket},
      {2, K::createBomb, "bomb", {3, 10, 25}, ItemKind::prop_RandomPosBomb},
      {3, K::movesCount, "moves", {3, 10, 25}, ItemKind::prop_RandomPosBall},
      {4, K::rocket_Bomb, "rocket_bomb", {2, 4, 6}, ItemKind::pet_power},
      {5, K::getStar_3, "3_star", {2, 4, 6}, ItemKind::prop_RandomPosRocket},
      {6, K::colorBall_Rocket, "ball_rocket", {2, 4, 6}, ItemKind::prop_RandomPosBomb},
      {0, K::doubleBall, "ball_ball", {1, 3, 5}, ItemKind::pet_power},
  };
  std::vector<EveryDayTask> tasks;
  for (const Row& r : kRows) {
    EveryDayTask t;
    // The id is the row's position, so the row for day 0, which stands last, has id 6. Ids are
    // saved as CurrentID: moving or inserting rows would make a saved id point to another task.
    t.Id = int(tasks.size());
    t.DayOfWeek = r.day;
    t.Kind = r.kind;
    t.Targets.assign(std::begin(r.targets), std::end(r.targets));
    t.TitleKey = std::string("everyday_") + r.key + "_title";
    t.DescKey = std::string("everyday_") + r.key + "_desc";
    for (int i = 0; i < kPrizes; ++i) t.Prizes.push_back({r.prize, 1});
    tasks.push_back(std::move(t));
  }
  return tasks;
}

UnixSeconds EveryDayActivityManager::Now() const { return Wall().NowUtc(); }

bool EveryDayActivityManager::Open() const {
  return FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.EveryDayTask);
}

UnixSeconds EveryDayActivityManager::EndTime() const {
  // An end further away than the longest day can't belong to a task started today, as when the
  // clock was set back. It reads as long past, so the player isn't locked out until that far date.
  return ActivityEndTime - Now() > kLongestDaySeconds ? SavedDate::kEarliest : ActivityEndTime;
}

void EveryDayActivityManager::LoadState() {
  tasks_ = BuildTaskTable();
  PreferencesStore& prefs = Prefs();
  AdsTotalCount = std::max(0, prefs.GetInt(kKeyAdsTotalCount, 0));
  CurrentID = prefs.GetInt(kKeyCurrentID, -1);
  CurrentProgress = std::max(0, prefs.GetInt(kKeyCurrentProgress, 0));
  // A count outside 0..3 is read as its nearest: past 3 the task is done.
  HasGetPrizeCount = std::clamp(prefs.GetInt(kKeyHasGetPrizeCount, 0), 0, kPrizes);
  // Progress from an earlier session counts as already shown, so GetUnshownProgress reports only
  // what is gained from here on.
  ShownProgress = CurrentProgress;
  if (prefs.GetString(kKeyActivityEndTime, "").empty()) {
    // A first start waits for tomorrow's task.
    ActivityEndTime = DayEnd(Now());
    SavedDate::Write(kKeyActivityEndTime, ActivityEndTime);
  } else {
    ActivityEndTime = SavedDate::Read(kKeyActivityEndTime);
  }
  // Needs the task table, the counts and the end time loaded above, since it decides from all of
  // them.
  ExpireIfDone();
}

const EveryDayTask* EveryDayActivityManager::FindTaskById(int id) const {
  for (const EveryDayTask& t : tasks_)
    if (t.Id == id) return &t;
  return nullptr;
}

const EveryDayTask* EveryDayActivityManager::FindTaskByDay(int day) const {
  for (const EveryDayTask& t : tasks_)
    if (t.DayOfWeek == day) return &t;
  return nullptr;
}

const EveryDayTask* EveryDayActivityManager::GetCurrentTask() const { return CurrentID == -1 ? nullptr : FindTaskById(CurrentID); }

// Leaves ActivityEndTime as it is: RefreshDay still waits for it, so finishing a task early
// doesn't bring a second one the same day.
void EveryDayActivityManager::ClearTask() {
  CurrentID = -1;
  CurrentProgress = ShownProgress = 0;
  HasGetPrizeCount = 0;
  PreferencesStore& prefs = Prefs();
  prefs.SetInt(kKeyCurrentID, CurrentID);
  prefs.SetInt(kKeyCurrentProgress, 0);
  prefs.SetInt(kKeyHasGetPrizeCount, 0);
  prefs.Save();
}

void EveryDayActivityManager::ExpireIfDone() {
  if (!Open() || !GetCurrentTask()) return;
  // The task goes once all three prizes are taken, or once its end has passed with no prize due. A
  // target reached but not yet claimed keeps it past the end; with two prizes taken and 12 of 25
  // done, it goes at the end.
  if ((Now() < EndTime() || HasPrizeToClaim()) && HasGetPrizeCount <= 2) return;
  ClearTask();
}

void EveryDayActivityManager::RefreshDay() {
  if (!Open() || CurrentID != -1) return;
  const UnixSeconds now = Now();
  // Holds back the next task after a first start or an early finish until the stored end has
  // passed.
  if (now < EndTime()) return;
  const EveryDayTask* task = FindTaskByDay(SavedDate::LocalCivil(now).weekday);
  if (!task) return;
  CurrentID = task->Id;
  CurrentProgress = ShownProgress = 0;
  HasGetPrizeCount = 0;
  ActivityEndTime = DayEnd(now);
  PreferencesStore& prefs = Prefs();
  prefs.SetInt(kKeyCurrentID, CurrentID);
  prefs.SetInt(kKeyCurrentProgress, 0);
  prefs.SetInt(kKeyHasGetPrizeCount, 0);
  SavedDate::Write(kKeyActivityEndTime, ActivityEndTime);
  prefs.Save();
}

// Gives -1 when the feature is closed, no task runs or the end has passed. EndTime rules out far
// ends, which keeps the difference small enough for an int.
int EveryDayActivityManager::GetSecondsLeft() const {
  if (!Open() || !GetCurrentTask()) return -1;
  const UnixSeconds now = Now(), end = EndTime();
  return now >= end ? -1 : int(end - now);
}

bool EveryDayActivityManager::HasPrizeToClaim() const {
  const EveryDayTask* task = GetCurrentTask();
  if (!Open() || !task || HasGetPrizeCount > 2 || HasGetPrizeCount >= int(task->Targets.size())) return false;
  // HasGetPrizeCount is also the index of the next prize. With targets 3, 10, 25 and progress 12,
  // counts 0 and 1 have a prize due and count 2 has not. The time isn't checked, so an earned
  // prize outlives the day.
  return CurrentProgress >= task->Targets[std::size_t(HasGetPrizeCount)];
}

bool EveryDayActivityManager::GetNextTarget(int& target) const {
  target = 0;
  const EveryDayTask* task = GetCurrentTask();
  if (!Open() || !task || HasGetPrizeCount > 2) return false;
  // Skips targets already reached but not claimed: with 3, 10, 25, progress 12 and no prize taken,
  // the answer is 25.
  for (std::size_t i = std::size_t(HasGetPrizeCount); i < task->Targets.size(); ++i)
    if (task->Targets[i] > CurrentProgress) {
      target = task->Targets[i];
      return true;
    }
  return false;
}

void EveryDayActivityManager::ClaimNext(int& count) {
  count = 0;
  if (!HasPrizeToClaim()) return;
  const EveryDayTask& task = *GetCurrentTask();
  const int index = HasGetPrizeCount;
  // Leaves the count unchanged when the task has a target but no prize at this index.
  if (index >= int(task.Prizes.size())) return;
  const EveryDayPrize& prize = task.Prizes[std::size_t(index)];
  auto& data = PlayerDataManager::Instance();
  PlayerInventory& inv = data.Inventory();
  const int n = prize.Count;
  switch (prize.Kind) {
    case ItemKind::gold:
      inv.SetGold(inv.gold + n);
      PlayerInventory::ReportGoldGain(CoinGainSource::activity, n);
      break;
    case ItemKind::prop_hammer: inv.SetHammer(inv.hammer + n); break;
    case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(inv.randomPosRocket + n); break;
    case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(inv.randomPosBomb + n); break;
    case ItemKind::prop_RandomPosBall: inv.SetRandomPosBall(inv.randomPosBall + n); break;
    case ItemKind::prop_rocket_cross: inv.SetCrossRocket(inv.crossRocket + n); break;
    case ItemKind::prop_ferrisWheel: inv.SetFerrisWheel(inv.ferrisWheel + n); break;
    case ItemKind::pet_power: inv.SetPetPower(inv.petPower + n); break;
    case ItemKind::free_coupon: inv.SetFreeCoupon(inv.freeCoupon + n); break;
    default: break;  // counted as claimed all the same
  }
  data.SetInventory(inv);
  count = n;
  HasGetPrizeCount = index + 1;
  Prefs().SetInt(kKeyHasGetPrizeCount, HasGetPrizeCount);
  Prefs().Save();
  // The index is the count before this claim, 0 to 2, which HasPrizeToClaim has ensured, so it
  // fits the milestone table.
  Milestone(kPrizeMilestones[index]);
}

// ClaimNext sets n to 0 when nothing is due, so spare rounds add nothing: progress 12 of 3, 10, 25
// pays two prizes and the total is 2. The task is cleared only after the loop, because clearing
// resets the progress the claims are measured by.
void EveryDayActivityManager::ClaimAll(int& total) {
  total = 0;
  for (int i = 0; i < kPrizes; ++i) {
    int n = 0;
    ClaimNext(n);
    total += n;
  }
  ExpireIfDone();
}

ItemKind EveryDayActivityManager::GetFirstPrizeKind() const {
  const EveryDayTask* task = GetCurrentTask();
  return task && !task->Prizes.empty() ? task->Prizes.front().Kind : ItemKind::none;
}

// Only reads: ShownProgress stays as it is, so repeated calls report the same delta.
bool EveryDayActivityManager::GetUnshownProgress(EveryDayTaskKind& kind, int& delta) const {
  const EveryDayTask* task = GetCurrentTask();
  if (!task) {
    kind = EveryDayTaskKind::createRocket;
    delta = 0;
    return false;
  }
  kind = task->Kind;
  delta = CurrentProgress - ShownProgress;
  return CurrentProgress != ShownProgress;
}

void EveryDayActivityManager::OnElementCollected(EveryDayTaskKind kind, int count, int column, int row) {
  // Replays don't count, except for getStar_3, which old levels may still earn. Without level info
  // the check is skipped.
  if (kind != EveryDayTaskKind::getStar_3 && GamePlay::mLevelInfo &&
      GamePlay::mLevelInfo->levelIndex < ProgressManager::Instance().CurrentLevel())
    return;  // a replay of an old level
  const EveryDayTask* task = GetCurrentTask();
  if (!Open() || !task || kind != task->Kind) return;
  // Only the level's counter grows here; the saved progress waits for CommitLevelProgress.
  LevelCounters.Add(kind, count);
  if (kind == EveryDayTaskKind::winAtFirst || kind == EveryDayTaskKind::movesCount || kind == EveryDayTaskKind::getStar_3)
    return;
  collect_tips::ShowAtCell(TipKind(kind), count, column, row);
}

void EveryDayActivityManager::CommitLevelProgress() {
  const EveryDayTask* task = GetCurrentTask();
  if (!task) return;
  // Not capped at the last target, so progress can pass it; BarFill clamps for display.
  CurrentProgress += LevelCounters.Get(task->Kind);
  // Counted once: a second commit of the same level adds nothing.
  LevelCounters.Clear();
  Prefs().SetInt(kKeyCurrentProgress, CurrentProgress);
  Prefs().Save();
}

bool EveryDayActivityManager::GetLevelCount(EveryDayTaskKind& kind, int& count) const {
  const EveryDayTask* task = GetCurrentTask();
  count = 0;
  if (!task) {
    kind = EveryDayTaskKind::autoMax;
    return false;
  }
  kind = task->Kind;
  // These two kinds report no count for the level, even when the counter holds one.
  if (kind == EveryDayTaskKind::movesCount || kind == EveryDayTaskKind::getStar_3) return false;
  count = LevelCounters.Get(kind);
  return count > 0;
}

void EveryDayActivityManager::SetAdsTotalCount(int n) {
  AdsTotalCount = n;
  Prefs().SetInt(kKeyAdsTotalCount, n);
  Prefs().Save();
  // Compares the new total itself, so a step over one of these values sends no event for it.
  if (n == 1 || n == 3 || n == 5 || n == 10)
    Platform().Analytics().TrackAttributionAndDesignEvent("DailyActivity_RV_" + std::to_string(n));
}

float EveryDayActivityManager::BarFill(int progress) const {
  const EveryDayTask* task = GetCurrentTask();
  const int target = task ? task->GetFinalTarget() : 0;
  if (target <= 0) return 0.12f;
  // The fill runs from 0.12 to 0.88, and progress past the final target stays at the top. For 10
  // of 25 it is 0.4 * 0.76 + 0.12 = 0.424.
  return std::clamp(float(progress) / float(target), 0.f, 1.f) * 0.76f + 0.12f;
}

}  // namespace pf
