/*
 * Keeps the state of the ten-stage snowman event and saves it in the preferences. LoadState must
 * run first, since it also fills the prize list that claims read. RefreshOpenState starts a run,
 * AddProgress counts wins, ClaimStagePrize moves to the next stage, and CheckExpiry ends the run.
 * IsValid is 1 while a run is open, and CurStage goes from 0 to 10, where 10 means finished.
 */
#include "events/snowman/snowman_manager.hpp"

#include <climits>
#include <memory>

#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace se = staged_event;
namespace {

std::unique_ptr<SnowmanManager>& Slot() {
  static std::unique_ptr<SnowmanManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }
UnixSeconds WindowStart() { return se::Local(2019, 12, 16, 0, 0, 0); }
UnixSeconds WindowEnd() { return se::Local(2020, 1, 5, 23, 59, 59); }

SnowmanStagePrize P(int coins, int rocket, int bomb, int ball, int lifeMinutes) {
  SnowmanStagePrize p;
  p.Coins = coins, p.RandomPosRocket = rocket, p.RandomPosBomb = bomb, p.RandomPosBall = ball;
  p.InfiniteLifeMinutes = lifeMinutes;
  return p;
}

}  // namespace

// kEarliest stands for "never set"; ResetDailyPopCount tests for it.
SnowmanManager::SnowmanManager() : EndTime(SavedDate::kEarliest), LastPopResetTime(SavedDate::kEarliest) {}

SnowmanManager& SnowmanManager::Instance() {
  auto& slot = Slot();
  // Built on first use, and again after ResetInstanceForTest. The constructor is private, so
  // make_unique could not call it.
  if (!slot) slot.reset(new SnowmanManager());
  return *slot;
}

void SnowmanManager::ResetInstanceForTest() { Slot().reset(); }

std::vector<int> SnowmanManager::Targets(int currentLevel) {
  // The ProgressManager's level is 0-based; the tables switch above level 1099.
  if (currentLevel + 1 > 1099) return {3, 5, 8, 10, 10, 10, 10, 15, 15, 15};
  // A CurrentLevel of 1098 is level 1099 and still uses this list; 1099 is level 1100 and uses the
  // lower one.
  return {3, 5, 10, 15, 20, 25, 25, 30, 30, 35};
}

SnowmanStagePrize SnowmanManager::StagePrize(int stage) {
  static const SnowmanStagePrize kPrizes[kStages] = {P(15, 0, 0, 0, 30),  P(25, 1, 0, 0, 0),   P(50, 0, 1, 0, 0),
                                                     P(75, 0, 0, 1, 0),   P(100, 0, 0, 0, 30), P(125, 1, 0, 1, 0),
                                                     P(125, 0, 1, 1, 0),  P(150, 0, 0, 0, 30), P(150, 2, 0, 2, 0),
                                                     P(200, 0, 2, 2, 0)};
  return stage >= 0 && stage < kStages ? kPrizes[stage] : SnowmanStagePrize{};
}

SnowmanStagePrize SnowmanManager::GetStagePrize(int stage) const {
  // Before LoadState the list is empty, and every stage gives a blank prize.
  if (stage < 0 || stage >= int(prizes_.size())) return {};
  return prizes_[std::size_t(stage)];
}

void SnowmanManager::LoadState() {
  prizes_.clear();
  for (int i = 0; i < kStages; ++i) prizes_.push_back(StagePrize(i));
  PreferencesStore& p = Prefs();
  // Any stored value other than 1 is read as closed.
  IsValid = p.GetInt(Key("IsValid"), 0) == 1 ? 1 : 0;
  EndTime = se::ReadDate(Key("EndTime").c_str());
  CurStage = p.GetInt(Key("CurStage"), 0);
  ProgressInCurStage = p.GetInt(Key("ProgressInCurStage"), 0);
  PopCount = p.GetInt(Key("PopCount"), 0);
  LastPopResetTime = se::ReadDate(Key("LastPopResetTime").c_str());
  PrizeStatus = p.GetString(Key("PrizeStatus"), "");
  // Needs the stage and progress read above, because HasPrizeToClaim uses them. The pop-up reset
  // comes after it, as it acts only on a run that is still open.
  CheckExpiry();
  ResetDailyPopCount();
}

// The list is chosen anew from the current level at each call, so a target can drop during a
// stage: at stage 3, from 15 to 10 once level 1100 is reached. Outside the ten stages the last
// target is returned.
int SnowmanManager::GetStageTarget() const {
  const std::vector<int> t = Targets(ProgressManager::Instance().CurrentLevel());
  return CurStage >= 0 && CurStage < kStages ? t[std::size_t(CurStage)] : t.back();
}

bool SnowmanManager::IsInEventDates() const { return se::Inside(WindowStart(), WindowEnd()); }

void SnowmanManager::CheckExpiry() {
  if (!se::GateOpen() || IsValid != 1) return;
  // A prize already earned keeps the run open past its end until it is claimed. A finished snowman
  // closes the run even before the end date.
  if ((Now() > EndTime && !HasPrizeToClaim()) || CurStage > 9) {
    IsValid = 0;
    se::SaveInt(Key("IsValid"), 0);
  }
}

void SnowmanManager::RefreshOpenState() {
  if (!se::GateOpen() || !IsInEventDates()) return;
  // The first claim writes kWindowId into PrizeStatus, so a run that has paid a prize can't start
  // again after closing.
  if (PrizeStatus.find(kWindowId) != std::string::npos || IsValid != 0) return;
  IsValid = 1, EndTime = WindowEnd(), PopCount = 0, ProgressInCurStage = 0, CurStage = 0;
  PreferencesStore& p = Prefs();
  p.SetInt(Key("IsValid"), 1);
  SavedDate::Write(Key("EndTime"), EndTime);
  p.SetInt(Key("PopCount"), 0);
  p.SetInt(Key("ProgressInCurStage"), 0);
  p.SetInt(Key("CurStage"), 0);
  p.Save();
  se::Milestone("staged_event_open");
}

void SnowmanManager::ResetDailyPopCount() {
  if (!se::GateOpen() || IsValid != 1) return;
  // The first reset always goes through; after that, at most one happens per local day.
  if (LastPopResetTime != SavedDate::kEarliest && SavedDate::SameLocalDay(Now(), LastPopResetTime)) return;
  LastPopResetTime = Now();
  PopCount = 0;
  SavedDate::Write(Key("LastPopResetTime"), LastPopResetTime);
  se::SaveInt(Key("PopCount"), 0);
}

bool SnowmanManager::HasPrizeToClaim() const {
  // The stage test is needed because GetStageTarget still returns a target at stage 10.
  return se::GateOpen() && IsValid == 1 && CurStage <= 9 && ProgressInCurStage >= GetStageTarget();
}

bool SnowmanManager::CanPopToday() const { return se::GateOpen() && IsValid == 1 && PopCount < 1; }

void SnowmanManager::AddPopCount() {
  ++PopCount;
  se::SaveInt(Key("PopCount"), PopCount);
}

// Counts every won new level, also while closed and past the target; opening starts from 0.
void SnowmanManager::AddProgress() {
  // Stops at INT_MAX, since one more step would overflow the int.
  if (ProgressInCurStage < INT_MAX) ++ProgressInCurStage;
  se::SaveInt(Key("ProgressInCurStage"), ProgressInCurStage);
}

SnowmanStagePrize SnowmanManager::ClaimStagePrize() {
  if (!HasPrizeToClaim()) return {};
  // Read before CurStage is raised, or the next stage's prize would be granted.
  const SnowmanStagePrize prize = GetStagePrize(CurStage);
  se::Grant(prize);
  CurStage += 1;
  // Wins past the target are not carried over: 7 of 5 also starts the next stage at 0.
  ProgressInCurStage = 0;
  // The id is added once, followed by a comma, however many stages are claimed.
  if (PrizeStatus.find(kWindowId) == std::string::npos) PrizeStatus += std::string(kWindowId) + ",";
  PreferencesStore& p = Prefs();
  p.SetInt(Key("CurStage"), CurStage);
  p.SetInt(Key("ProgressInCurStage"), 0);
  p.SetString(Key("PrizeStatus"), PrizeStatus);
  p.Save();
  // With the prize taken, a run past its end date can close now, and so can one that has reached
  // stage 10.
  CheckExpiry();
  // Uses the raised stage: claiming the prize of stage 0 reports "snowman_stage1".
  if (CurStage >= 1 && CurStage <= kStages) se::Milestone("snowman_stage" + std::to_string(CurStage));
  return prize;
}

void SnowmanManager::MarkCompletedByOrder() {
  // Raises the stage straight to 10, which shows the finished figure; no prize is granted on the
  // way.
  CurStage = kStages;
  se::SaveInt(Key("CurStage"), CurStage);
}

}  // namespace pf
