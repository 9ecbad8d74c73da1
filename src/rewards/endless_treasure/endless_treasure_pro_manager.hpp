#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "rewards/common/reward_grant.hpp"

namespace pf {

// One prize of a step as the cells show it: icon name and "×N".
struct PrizeCountText {
  std::string icon;
  std::string count;
};

// One step of the chain. A step with a product number of 0 or more is paid: it is claimed by
// buying that product.
struct EndlessTreasureStep {
  int coins = 0, rocket = 0, bomb = 0, colourBall = 0, hammer = 0, crossRocket = 0, ferrisWheel = 0;
  int index = 0;
  bool free = true;
  int product = -1;

  bool IsEmpty() const;
  // The counts above 0, in grant order: coins, rocket, bomb, colour ball, hammer, cross rocket,
  // ferris wheel.
  std::vector<GrantLine> Lines() const;
  // The step's prizes with a count above 0, in grant order; built once.
  const std::vector<PrizeCountText>& GetPrizeTexts();

 private:
  std::vector<PrizeCountText> texts_;
};

// The weekend chain of 21 steps claimed strictly in order. A period opens on a map entry from
// Friday to Sunday and ends at the end of that Sunday. Everything answers "off" while the
// feature's gate is closed.
class EndlessTreasureProManager {
 public:
  static constexpr const char* kStartTimeKey = "qmr_KeyStartTime_EndlessTreasureProManager";
  static constexpr const char* kEndTimeKey = "qmr_KeyEndTime_EndlessTreasureProManager";
  static constexpr const char* kProgressKey = "qmr_KeyProgress_EndlessTreasureProManager";
  static constexpr const char* kIsValidKey = "qmr_KeyIsValid_EndlessTreasureProManager";
  static constexpr const char* kPopCountKey = "qmr_KeyPopCount_EndlessTreasureProManager";
  static constexpr const char* kPayCashKey = "qmr_KeyPayCashNum_EndlessTreasureProManager";
  // The paid step whose purchase is in flight (-1: none): a completion that arrives after the
  // period ended still pays for it.
  static constexpr const char* kPendingStepKey = "qmr_KeyPendingPaidStep_EndlessTreasureProManager";
  static constexpr int kStepCount = 21;
  static constexpr int kFirstProduct = 34, kLastProduct = 36;

  static EndlessTreasureProManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void BuildSteps();

  float PaidCash() const { return paidCash_; }
  int Progress() const { return progress_; }
  int Valid() const { return valid_; }
  UnixSeconds EndTime() const { return endTime_; }
  UnixSeconds StartTime() const { return startTime_; }
  std::vector<EndlessTreasureStep>& Steps() { return steps_; }
  void SetPaidCash(float cash);
  void SetProgress(int progress);

  // Length in minutes of a period opened at `now` (local time): -1 from Monday to Thursday.
  static int GetOpenMinutes(UnixSeconds now);
  void CheckExpire();
  void Activate();
  bool IsActive() const;
  int GetSecondsLeft() const;
  int GetDayNumber() const;
  int CountFreeStepsAhead() const;
  bool ShouldPopUp() const;
  void AddPopCount();
  // Grants the step at the progress and moves on; an empty step when not active.
  EndlessTreasureStep ClaimCurrentStep();

  // A purchase of a paid step starts: remembered so that its completion pays that step.
  void BeginPaidStep(int stepIndex);
  int PendingPaidStep() const { return pendingStep_; }
  // A completed purchase of `product`: true when it pays a step, which is then claimed (the
  // pending one even after its period ended; else the current one while it is that product's).
  // Repeated completions find nothing to pay.
  bool AcceptsPurchase(int product) const;
  EndlessTreasureStep ClaimPurchasedStep(int product);

 private:
  EndlessTreasureProManager() = default;
  int PurchasedStepIndex(int product) const;
  EndlessTreasureStep Grant(int index);
  float paidCash_ = 0;
  int popCount_ = 0, progress_ = 0, valid_ = 0, pendingStep_ = -1;
  UnixSeconds startTime_ = 0, endTime_ = 0;
  std::vector<EndlessTreasureStep> steps_;
};

}  // namespace pf
