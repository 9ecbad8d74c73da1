/*
 * Runs a weekend chain of 21 prize steps, some free and some tied to a product, with its state
 * kept in the preferences. Load builds the steps and restores that state, Activate opens a period
 * with everything reset, and CheckExpire closes it. ClaimCurrentStep pays the step at the progress
 * mark and moves the mark on. For a purchase, BeginPaidStep saves the step's index first, and
 * ClaimPurchasedStep later uses it to find what to pay, even if the period has ended by then.
 */
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"

#include <cmath>
#include <memory>

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "frame/ui/ui_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "rewards/common/reward_dates.hpp"

namespace pf {
namespace {

std::unique_ptr<EndlessTreasureProManager>& Slot() {
  static std::unique_ptr<EndlessTreasureProManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }
bool Gate() { return IsGateOpen(FeatureGate::EndlessTreasure); }

void Milestone(const char* key) {
  const std::string& token = Platform().Analytics().UnlistedToken(key);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

constexpr int kDaySeconds = 86400;
constexpr int kFridayMinutes = 2880, kSaturdayMinutes = 1440;

EndlessTreasureStep Step(int coins, int rocket, int bomb, int ball, int hammer, int cross, int wheel, int product = -1) {
  EndlessTreasureStep s;
  s.coins = coins;
  s.rocket = rocket;
  s.bomb = bomb;
  s.colourBall = ball;
  s.hammer = hammer;
  s.crossRocket = cross;
  s.ferrisWheel = wheel;
  s.product = product;
  // The default product of -1 makes a step free; a step given product 34 is a paid one.
  s.free = product < 0;
  return s;
}

}  // namespace

bool EndlessTreasureStep::IsEmpty() const {
  return coins == 0 && rocket == 0 && bomb == 0 && colourBall == 0 && hammer == 0 && crossRocket == 0 && ferrisWheel == 0;
}

std::vector<GrantLine> EndlessTreasureStep::Lines() const {
  const GrantLine parts[] = {{ItemKind::gold, coins},           {ItemKind::prop_RandomPosRocket, rocket},
                             {ItemKind::prop_RandomPosBomb, bomb}, {ItemKind::prop_RandomPosBall, colourBall},
                             {ItemKind::prop_hammer, hammer},    {ItemKind::prop_rocket_cross, crossRocket},
                             {ItemKind::prop_ferrisWheel, ferrisWheel}};
  std::vector<GrantLine> lines;
  // Zero parts are dropped, and the order of the table becomes the order of both the grants and
  // the prize texts.
  for (const GrantLine& l : parts)
    if (l.count > 0) lines.push_back(l);
  return lines;
}

const std::vector<PrizeCountText>& EndlessTreasureStep::GetPrizeTexts() {
  // The texts are built on the first call and then kept, so the counts must be final by that time.
  if (!texts_.empty()) return texts_;
  for (const GrantLine& l : Lines()) texts_.push_back({UIHelper::GetShopItemSprite(l.kind), "\u00d7" + std::to_string(l.count)});
  return texts_;
}

EndlessTreasureProManager& EndlessTreasureProManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot.reset(new EndlessTreasureProManager());
    slot->startTime_ = slot->endTime_ = SavedDate::kEarliest;
  }
  return *slot;
}

void EndlessTreasureProManager::ResetInstanceForTest() { Slot().reset(); }

void EndlessTreasureProManager::BuildSteps() {
  // clang-format off
  steps_ = {
      Step(0, 0, 0, 0, 1, 0, 0),         Step(10, 0, 0, 0, 0, 0, 0),       Step(10, 1, 1, 1, 0, 0, 0),
      Step(300, 0, 1, 0, 1, 0, 0, 34),   Step(200, 0, 0, 0, 0, 0, 0),      Step(0, 0, 0, 0, 0, 1, 0),
      Step(0, 2, 2, 2, 0, 0, 0),         Step(0, 0, 0, 0, 0, 1, 0),        Step(0, 0, 0, 0, 0, 0, 1),
      Step(400, 0, 0, 0, 2, 2, 2, 35),   Step(300, 0, 0, 0, 0, 0, 0),      Step(0, 0, 0, 0, 2, 0, 0),
      Step(0, 3, 3, 3, 0, 0, 0),         Step(0, 0, 0, 0, 0, 2, 0),        Step(0, 0, 0, 0, 0, 0, 2),
      Step(500, 0, 0, 0, 3, 3, 3, 36),   Step(400, 0, 0, 0, 0, 0, 0),      Step(0, 0, 0, 0, 3, 0, 0),
      Step(0, 5, 5, 5, 0, 0, 0),         Step(0, 0, 0, 0, 0, 3, 0),        Step(400, 0, 0, 0, 0, 0, 3),
  };
  // clang-format on
  for (std::size_t i = 0; i < steps_.size(); ++i) steps_[i].index = static_cast<int>(i);
}

void EndlessTreasureProManager::Load() {
  BuildSteps();
  startTime_ = reward_dates::Read(kStartTimeKey);
  endTime_ = reward_dates::Read(kEndTimeKey);
  progress_ = Prefs().GetInt(kProgressKey, 0);
  valid_ = Prefs().GetInt(kIsValidKey, 0);
  popCount_ = Prefs().GetInt(kPopCountKey, 0);
  const float cash = Prefs().GetFloat(kPayCashKey, 0.f);
  // A saved NaN or infinity would spoil every later sum, so it is read as 0.
  paidCash_ = std::isfinite(cash) ? cash : 0.f;
  pendingStep_ = Prefs().GetInt(kPendingStepKey, -1);
  // An index outside the chain becomes -1, the mark for no pending purchase.
  if (pendingStep_ < 0 || pendingStep_ >= kStepCount) pendingStep_ = -1;
  // Needs valid_ and endTime_ from above; a period that ran out while the game was closed ends
  // here.
  CheckExpire();
}

void EndlessTreasureProManager::SetPaidCash(float cash) {
  paidCash_ = cash;
  Prefs().SetFloat(kPayCashKey, cash);
  Prefs().Save();
}

void EndlessTreasureProManager::SetProgress(int progress) {
  progress_ = progress;
  Prefs().SetInt(kProgressKey, progress);
  Prefs().Save();
}

int EndlessTreasureProManager::GetOpenMinutes(UnixSeconds now) {
  const CivilTime c = SavedDate::LocalCivil(now);
  if (c.weekday >= 1 && c.weekday <= 4) return -1;
  // Seconds left until 23:59:59, cut to whole minutes. Friday at 20:00:00 leaves 14399 s, so 239;
  // adding 2880 gives 3119 minutes, which ends on Sunday at 23:59:00 if no clock change falls
  // between.
  const int toMidnight = (23 * 3600 + 59 * 60 + 59 - (c.hour * 3600 + c.minute * 60 + c.second)) / 60;
  if (c.weekday == 5) return toMidnight + kFridayMinutes;
  if (c.weekday == 6) return toMidnight + kSaturdayMinutes;
  return toMidnight;
}

void EndlessTreasureProManager::Activate() {
  if (!Gate()) return;
  // One clock reading serves both bounds, so the period lasts exactly the minutes found.
  const UnixSeconds now = Now();
  const int minutes = GetOpenMinutes(now);
  // Refuses weekdays (-1), the last minute of Sunday (0) and a period that is still marked valid,
  // whose progress would otherwise be lost.
  if (minutes < 1 || valid_ == 1) return;
  valid_ = 1;
  Prefs().SetInt(kIsValidKey, 1);
  endTime_ = now + static_cast<UnixSeconds>(minutes) * 60;
  reward_dates::Write(kEndTimeKey, endTime_);
  progress_ = 0;
  Prefs().SetInt(kProgressKey, 0);
  startTime_ = now;
  reward_dates::Write(kStartTimeKey, now);
  popCount_ = 0;
  Prefs().SetInt(kPopCountKey, 0);
  SetPaidCash(0);
  pendingStep_ = -1;
  Prefs().SetInt(kPendingStepKey, -1);
  Milestone("endless_treasure_open");
}

void EndlessTreasureProManager::CheckExpire() {
  // The end moment itself already counts as over.
  if (valid_ != 1 || Now() < endTime_) return;
  // progress_ and pendingStep_ are left alone, so a purchase begun in this period can still be
  // claimed afterwards; Activate resets both.
  valid_ = 0;
  Prefs().SetInt(kIsValidKey, 0);
  paidCash_ = 0;
  Prefs().SetFloat(kPayCashKey, 0.f);
  Prefs().Save();
}

// Progress equal to kStepCount means the whole chain is claimed, which ends the activity even
// while the period still runs.
bool EndlessTreasureProManager::IsActive() const { return Gate() && valid_ == 1 && progress_ < kStepCount; }

int EndlessTreasureProManager::GetSecondsLeft() const {
  const UnixSeconds now = Now();
  // A closed gate, no period and a passed end all give -1, so callers need just one test.
  if (!Gate() || valid_ == 0 || now >= endTime_) return -1;
  return static_cast<int>(endTime_ - now);
}

int EndlessTreasureProManager::GetDayNumber() const {
  if (!Gate() || valid_ == 0) return 0;
  // Counts spans of 24 hours from the opening, not calendar days: 86399 s after it is still day 1,
  // and 86400 s is day 2.
  return static_cast<int>((Now() - startTime_) / kDaySeconds) + 1;
}

int EndlessTreasureProManager::CountFreeStepsAhead() const {
  int n = 0;
  // The current step counts too: at progress 0, steps 0, 1 and 2 are free and step 3 is paid, so
  // the result is 3.
  for (int i = progress_; i >= 0 && i < static_cast<int>(steps_.size()) && steps_[static_cast<std::size_t>(i)].free; ++i) ++n;
  return n;
}

bool EndlessTreasureProManager::ShouldPopUp() const { return Gate() && valid_ == 1 && popCount_ < 1; }

// A count of 1 is enough to turn ShouldPopUp off until Activate sets it back to 0.
void EndlessTreasureProManager::AddPopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
  Prefs().Save();
}

EndlessTreasureStep EndlessTreasureProManager::Grant(int index) {
  // An index outside the chain gives an empty step, which has no lines and so pays nothing.
  EndlessTreasureStep step = index >= 0 && index < static_cast<int>(steps_.size()) ? steps_[static_cast<std::size_t>(index)]
                                                                                    : EndlessTreasureStep{};
  GrantRewards(step.Lines(), CoinGainSource::activity);
  return step;
}

EndlessTreasureStep EndlessTreasureProManager::ClaimCurrentStep() {
  if (!IsActive()) return {};
  // The step is copied before the mark moves, so the caller gets the one just paid, not the next.
  EndlessTreasureStep step = Grant(progress_);
  SetProgress(progress_ + 1);
  CheckExpire();
  Prefs().Save();
  Milestone("endless_treasure_claim");
  return step;
}

void EndlessTreasureProManager::BeginPaidStep(int stepIndex) {
  // A free step or an index outside the chain is ignored, and an earlier pending step stays in
  // place.
  if (stepIndex < 0 || stepIndex >= static_cast<int>(steps_.size()) || steps_[static_cast<std::size_t>(stepIndex)].free)
    return;
  pendingStep_ = stepIndex;
  Prefs().SetInt(kPendingStepKey, stepIndex);
  // Saved at once, so that Load can restore the pending step if the game restarts before the
  // purchase completes.
  Prefs().Save();
}

int EndlessTreasureProManager::PurchasedStepIndex(int product) const {
  auto productOf = [this](int i) { return steps_[static_cast<std::size_t>(i)].product; };
  // The pending step comes first and needs no active period, but progress must not have passed it:
  // pending 3 with product 34 matches at progress 3 and no longer at progress 4.
  if (pendingStep_ >= 0 && pendingStep_ < static_cast<int>(steps_.size()) && pendingStep_ >= progress_ &&
      productOf(pendingStep_) == product)
    return pendingStep_;
  // A purchase the window did not start (a store retry): only the current step of that product.
  if (IsActive() && productOf(progress_) == product) return progress_;
  return -1;
}

bool EndlessTreasureProManager::AcceptsPurchase(int product) const { return PurchasedStepIndex(product) >= 0; }

EndlessTreasureStep EndlessTreasureProManager::ClaimPurchasedStep(int product) {
  const int index = PurchasedStepIndex(product);
  if (index < 0) return {};
  // The index is looked up before this, because the lookup relies on the mark cleared here. Once
  // it is cleared, a repeated completion can match only the current step of an active period.
  pendingStep_ = -1;
  Prefs().SetInt(kPendingStepKey, -1);
  EndlessTreasureStep step = Grant(index);
  // Paid for: granted even when the period has just ended; the chain moves past it.
  if (index == progress_) SetProgress(progress_ + 1);
  // Runs after the grant and the progress change, so closing the period cannot cost the player
  // this step.
  CheckExpire();
  Prefs().Save();
  Milestone("endless_treasure_claim");
  return step;
}

}  // namespace pf
