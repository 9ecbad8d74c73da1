/*
 * Runs the four-stage collecting event on top of the saved fields of StagedEventState. Matching
 * cubes first gather in PendingCollected during a level, and CommitLevelCollect moves them into
 * the stage's saved progress. Reaching the target completes the stage, ClaimStagePrize pays it and
 * arms one optional repeat, and MoveToNextStage advances on a later local day. LoadState has to
 * run before prizes are read through GetStagePrize, because the prize table is filled there.
 */
#include "events/snowman/snowman_2021_manager.hpp"

#include <climits>
#include <memory>

#include "engine/preferences.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace se = staged_event;
namespace {

std::unique_ptr<Snowman2021Manager>& Slot() {
  static std::unique_ptr<Snowman2021Manager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }
// The same dates are spelled out in kWindowId, which RefreshOpenState looks up in OpenStatus, so a
// change of dates touches both.
UnixSeconds WindowStart() { return se::Local(2021, 12, 10, 0, 0, 0); }
UnixSeconds WindowEnd() { return se::Local(2022, 1, 2, 23, 59, 59); }

}  // namespace

Snowman2021Manager& Snowman2021Manager::Instance() {
  auto& slot = Slot();
  // Plain new, because std::make_unique cannot reach the private constructor. After
  // ResetInstanceForTest the next call builds a fresh object, and references taken earlier dangle.
  if (!slot) slot.reset(new Snowman2021Manager());
  return *slot;
}

void Snowman2021Manager::ResetInstanceForTest() { Slot().reset(); }

// Grows by 150 a stage: 200, 350, 500, 650.
int Snowman2021Manager::StageTarget(int stage) { return stage >= 0 && stage < kStages ? 200 + 150 * stage : 500; }

EColorType Snowman2021Manager::StageColour(int stage) {
  constexpr EColorType kColours[kStages] = {EColorType::red, EColorType::green, EColorType::yellow, EColorType::blue};
  return stage >= 0 && stage < kStages ? kColours[stage] : EColorType::none;
}

Snowman2021StagePrize Snowman2021Manager::StagePrize(int stage) {
  Snowman2021StagePrize p;
  if (stage < 0 || stage >= kStages) return p;
  // Stage 0 gives 2 of each item and stage 3 gives 5.
  p.RandomPosRocket = p.RandomPosBomb = p.RandomPosBall = stage + 2;
  p.InfiniteLifeMinutes = 30;
  return p;
}

Snowman2021StagePrize Snowman2021Manager::GetStagePrize(int stage) const {
  if (stage < 0 || stage >= int(prizes_.size())) return {};
  return prizes_[std::size_t(stage)];
}

void Snowman2021Manager::LoadState() {
  // Clearing first keeps a repeated load from appending a second set of rows.
  prizes_.clear();
  for (int i = 0; i < kStages; ++i) prizes_.push_back(StagePrize(i));
  LoadStaged(Keys());
  CheckExpiry();
}

void Snowman2021Manager::CheckExpiry() { ExpireAfterEnd(Keys()); }

void Snowman2021Manager::RefreshOpenState() {
  if (!se::GateOpen() || !se::Inside(WindowStart(), WindowEnd())) return;
  // An id already recorded in OpenStatus keeps the event from opening a second time within its
  // dates.
  if (OpenStatus.find(kWindowId) != std::string::npos || IsValid != 0) return;
  if (prizes_.empty()) LoadState();
  SaveOpened(Keys(), kWindowId, WindowEnd());
}

void Snowman2021Manager::ResetDailyPopCount() {
  if (!se::GateOpen() || IsValid != 1 || IsFinished()) return;
  ResetPopsOnNewDay(Keys());
}

bool Snowman2021Manager::CanPopToday() const { return se::GateOpen() && IsValid == 1 && PopCount < 1; }

bool Snowman2021Manager::CanMoveToNextStage() const {
  if (!se::GateOpen() || CurStage > 2 || IsValid != 1 || CurStageCompleted != 1 || CurStageReceivePrize != 1) return false;
  // The wait runs from completion, not from the claim: completed at 23:50, the stage may move on
  // at 00:10. The first comparison refuses a clock set back to an earlier day.
  const UnixSeconds now = Now();
  return now > CompletedTime && !SavedDate::SameLocalDay(now, CompletedTime);
}

void Snowman2021Manager::AddPopCount() {
  ++PopCount;
  se::SaveInt(Key("PopCount"), PopCount);
}

void Snowman2021Manager::OnElementCollected(EColorType colour, int count, int x, int y) {
  if (!se::GateOpen() || IsValid != 1 || count <= 0) return;
  if (!se::CountsInLevelInPlay()) return;
  if (colour != GetStageIconKind() || CurStageCompleted == 1) return;
  // Tests by subtraction, since the sum itself could overflow int; the total stops at INT_MAX.
  PendingCollected = count > INT_MAX - PendingCollected ? INT_MAX : PendingCollected + count;
  const int c = int(colour);
  // Colour values 1 to 6 map to tip kinds 15 to 20.
  const CollectTipKind tip = c >= 1 && c <= 6 ? CollectTipKind(c + 14) : CollectTipKind::none;
  collect_tips::ShowAtCell(tip, count, x, y);
}

void Snowman2021Manager::CommitLevelCollect() {
  // Zeroed before the early return, so a level that adds nothing reports 0.
  LastCommitted = 0;
  if (IsValid != 1 || PendingCollected < 1) return;
  // Committed once: a second call for the same win adds nothing.
  LastCommitted = PendingCollected;
  PendingCollected = 0;
  ProgressInCurStage = LastCommitted > INT_MAX - ProgressInCurStage ? INT_MAX : ProgressInCurStage + LastCommitted;
  SaveInt(Keys(), "ProgressInCurStage", ProgressInCurStage);
  // Surplus is kept: 180 plus 35 saves 215 against a target of 200. The completed flag limits the
  // save and the tracking event to one per stage.
  if (ProgressInCurStage >= GetStageTarget() && CurStageCompleted == 0) {
    SaveCompleted(Keys());
    Platform().Tracking().TrackEvent("snowman_finish", TrackingProperties{{"snowman_stage", CurStage + 1},
                                                                          {"time", se::DaysSincePlusOne(StartTime)}});
  }
}

Snowman2021StagePrize Snowman2021Manager::ClaimStagePrize() {
  if (!HasPrizeToClaim()) return {};
  const Snowman2021StagePrize prize = GetStagePrize(CurStage);
  se::Grant(prize);
  CurStageReceivePrize = 1;
  se::SaveInt(Key("CurStageReceivePrize"), 1);
  // Held in memory only, so a restart drops the offer.
  doubleArmed_ = true;
  if (CurStage >= 0 && CurStage < kStages) se::Milestone("snowman2021_stage" + std::to_string(CurStage + 1) + "_claim");
  return prize;
}

bool Snowman2021Manager::GrantStagePrizeAgain() {
  // One double per claim: a repeated or late video callback pays nothing.
  if (!doubleArmed_ || !se::GateOpen() || IsValid != 1) return false;
  doubleArmed_ = false;
  se::Grant(GetStagePrize(CurStage));
  return true;
}

void Snowman2021Manager::MoveToNextStage() {
  if (!CanMoveToNextStage()) return;
  // The repeat pays whatever CurStage points to, so it is disarmed before the stage changes.
  doubleArmed_ = false;
  SaveNextStage(Keys());
}

void Snowman2021Manager::MarkCompletedByOrder() {
  // Sets exactly the two fields IsFinished reads; no prize is granted.
  CurStage = 3, CurStageReceivePrize = 1;
  Prefs().SetInt(Key("CurStage"), 3);
  se::SaveInt(Key("CurStageReceivePrize"), 1);
}

}  // namespace pf
