/*
 * Runs the piggy bank's periods on top of saved preferences: Load restores the state, Activate
 * opens a period, AddProgress fills it, and CheckExpire or a payout closes it. Break pays the
 * current saving directly, while a store purchase goes through BeginPurchase, which keeps the
 * amount, and OnPurchased, which pays it; both ways end in PayOut. buyCount_ picks the table row,
 * so a payout moves the bank on and an expiry leaves it on the same row. Load has to run before
 * the rest, since the table is empty until then.
 */
#include "rewards/piggy/piggy_bank_manager.hpp"

#include <algorithm>
#include <memory>

#include "engine/preferences.hpp"
#include "player/coin_flow.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/piggy/piggy_bank_actions.hpp"

namespace pf {
namespace {

std::unique_ptr<PiggyBankManager>& Slot() {
  static std::unique_ptr<PiggyBankManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

constexpr UnixSeconds kDay = 24 * 3600;

void Milestone(const std::string& name) { piggy_bank::Milestone(name); }

}  // namespace

PiggyBankManager& PiggyBankManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new PiggyBankManager());
  return *slot;
}

void PiggyBankManager::ResetInstanceForTest() { Slot().reset(); }

PiggyBankManager::PiggyBankManager() : endTime_(SavedDate::kEarliest) {}

void PiggyBankManager::BuildTable() {
  struct Row {
    const char* label;
    int cap, threshold;
    float price;
    bool levelUp;
  };
  // Three pages of six: the first page saves big, the later ones small; the fifth of each is free.
  static const Row kRows[] = {
      {"1.", 8000, 5000, 4.99f, false}, {"2.", 8000, 5000, 4.99f, false}, {"3.", 8000, 5000, 4.99f, false},
      {"4.", 8000, 5000, 4.99f, false}, {"5.", 8000, 5000, 0, false},     {"6.", 1000, 500, 4.99f, true},
      {"1.", 1000, 500, 4.99f, false},  {"2.", 1000, 500, 4.99f, false},  {"3.", 1000, 500, 4.99f, false},
      {"4.", 1000, 500, 4.99f, false},  {"5.", 1000, 500, 0, false},      {"6.", 1200, 500, 4.99f, true},
      {"1.", 1200, 500, 4.99f, false},  {"2.", 1200, 500, 4.99f, false},  {"3.", 1200, 500, 4.99f, false},
      {"4.", 1200, 500, 4.99f, false},  {"5.", 1200, 500, 0, false},      {"6.", 1200, 500, 4.99f, false},
  };
  levels_.clear();
  for (const Row& r : kRows) {
    // The index is the table size before the push, so it equals the row's position and can be
    // compared with buyCount_.
    PiggyBankLevel level{static_cast<int>(levels_.size()), r.label, r.cap, r.threshold, r.price, r.levelUp};
    levels_.push_back(level);
  }
}

void PiggyBankManager::Load() {
  BuildTable();
  auto& prefs = Prefs();
  isValid_ = prefs.GetInt(kIsValidKey, 0) != 0;
  buyCount_ = prefs.GetInt(kBuyCountKey, 0);  // out of the table reads the last row
  // Without a saved date endTime_ keeps the constructor's earliest date, which lets the first
  // Activate through.
  if (SavedDate::Has(kEndTimeKey)) endTime_ = reward_dates::Read(kEndTimeKey);
  popCount_ = ReadSavedCount(kPopCountKey);
  progress_ = ReadSavedCount(kProgressKey);
  // Progress from an earlier session counts as already shown, so only coins added from here on are
  // counted up on screen.
  shownProgress_ = progress_;
  pendingBreak_ = ReadSavedCount(kPendingBreakKey);
}

bool PiggyBankManager::IsUnlocked() const {
  return ProgressManager::Instance().CurrentLevel() >= FeatureUnlockConfig::Instance().FeatureUnlockLevels.PiggyBank;
}

// Closes an overrun period and drops its saving. buyCount_ and pendingBreak_ stay, so the level is
// kept and a purchase already started is still paid. The next period needs a call to Activate.
void PiggyBankManager::CheckExpire() {
  if (!isValid_ || Now() < endTime_) return;
  isValid_ = false;
  progress_ = shownProgress_ = 0;
  Prefs().SetInt(kIsValidKey, 0);
  Prefs().SetInt(kProgressKey, 0);
}

// Does nothing while a period is open or its end time lies ahead, so repeated calls cannot restart
// the seven days or wipe a saving.
void PiggyBankManager::Activate() {
  if (!IsUnlocked() || isValid_ || Now() < endTime_) return;
  auto& prefs = Prefs();
  isValid_ = true;
  endTime_ = Now() + kPeriodDays * kDay;
  popCount_ = 0;
  progress_ = shownProgress_ = 0;
  prefs.SetInt(kIsValidKey, 1);
  reward_dates::Write(kEndTimeKey, endTime_);
  prefs.SetInt(kPopCountKey, 0);
  prefs.SetInt(kProgressKey, 0);
  // These two flags make the milestones in AddProgress fire once a period; clearing them arms the
  // milestones again.
  prefs.SetInt(kCanBuyKey, 0);
  prefs.SetInt(kIsFullKey, 0);
  if (prefs.GetInt(kFirstRoundKey, 0) == 0) {
    prefs.SetInt(kFirstRoundKey, 1);
    Milestone("1_at_piggybanking1_act");
  }
}

const PiggyBankLevel& PiggyBankManager::GetCurrentPiggyLevel() const {
  // Static because a reference to it is returned. Its cap and threshold are 0.
  static const PiggyBankLevel kNone{};
  if (levels_.empty()) return kNone;
  if (buyCount_ < 0 || buyCount_ >= static_cast<int>(levels_.size())) return levels_.back();
  return levels_[static_cast<std::size_t>(buyCount_)];
}

std::vector<int> PiggyBankManager::GetMilestones() const {
  const PiggyBankLevel& level = GetCurrentPiggyLevel();
  return {0, level.threshold, level.cap};
}

// Adds to the open period and stops at the cap: at cap 8000, a saving of 7950 plus 150 is stored
// as 8000. shownProgress_ is left behind on purpose of the display, which counts up from it.
void PiggyBankManager::AddProgress(int coins) {
  if (!isValid_) return;
  auto& prefs = Prefs();
  const PiggyBankLevel& level = GetCurrentPiggyLevel();
  progress_ += coins;
  if (progress_ >= level.threshold && prefs.GetInt(kCanBuyKey, 0) == 0) {
    prefs.SetInt(kCanBuyKey, 1);
    Milestone("1_at_piggybanking2_act");
  }
  if (progress_ >= level.cap) {
    progress_ = level.cap;
    if (prefs.GetInt(kIsFullKey, 0) == 0) {
      prefs.SetInt(kIsFullKey, 1);
      Milestone("1_at_piggybanking3_act");
    }
  }
  prefs.SetInt(kProgressKey, progress_);
}

// The clock is not read here: a period counts as open until CheckExpire clears isValid_.
bool PiggyBankManager::CanBuy() const { return IsUnlocked() && isValid_ && progress_ >= GetCurrentPiggyLevel().threshold; }

bool PiggyBankManager::IsFull() const { return IsUnlocked() && isValid_ && progress_ >= GetCurrentPiggyLevel().cap; }

// Returns -1 when no period is running. The result is capped to the largest int before the cast,
// so a far end time cannot overflow it.
int PiggyBankManager::GetRemainingSeconds() const {
  const UnixSeconds now = Now();
  if (!IsUnlocked() || !isValid_ || now >= endTime_) return -1;
  return static_cast<int>(std::min<UnixSeconds>(endTime_ - now, 0x7fffffff));
}

bool PiggyBankManager::ShouldAutoPop() const { return IsUnlocked() && isValid_ && popCount_ < 1; }

void PiggyBankManager::IncreasePopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
}

// Compares the saving last shown, not the current one. Together with IsFull it tells that the bank
// filled up since the last display.
bool PiggyBankManager::WasNotFullBefore() const { return shownProgress_ < GetCurrentPiggyLevel().cap; }

void PiggyBankManager::SetProgress(int coins) {
  progress_ = shownProgress_ = coins;
  Prefs().SetInt(kProgressKey, progress_);
}

int PiggyBankManager::Break() {
  if (progress_ <= 0) return 0;  // an empty bank is never broken
  // The threshold is not tested here, so a caller has to ask CanBuy first.
  return PayOut(progress_);
}

bool PiggyBankManager::BeginPurchase() {
  if (!CanBuy()) return false;
  pendingBreak_ = progress_;
  Prefs().SetInt(kPendingBreakKey, pendingBreak_);
  return true;
}

int PiggyBankManager::OnPurchased() {
  // The kept saving comes first: a purchase begun at 6000 pays 6000 even if the period has expired
  // since.
  const int coins = pendingBreak_ > 0 ? pendingBreak_ : (CanBuy() ? progress_ : 0);
  // Cleared before paying, so a second completion finds nothing kept, and the new period's empty
  // saving is below the threshold.
  pendingBreak_ = 0;
  Prefs().SetInt(kPendingBreakKey, 0);
  if (coins <= 0) return 0;
  return PayOut(coins);
}

int PiggyBankManager::PayOut(int coins) {
  GrantRewards({{ItemKind::gold, coins}}, CoinGainSource::pay);
  auto& prefs = Prefs();
  isValid_ = false;
  progress_ = shownProgress_ = 0;
  // An end time in the past is what lets the Activate call below open the next period at once.
  endTime_ = Now() - 1;
  prefs.SetInt(kIsValidKey, 0);
  prefs.SetInt(kProgressKey, 0);
  reward_dates::Write(kEndTimeKey, endTime_);
  ++buyCount_;
  prefs.SetInt(kBuyCountKey, buyCount_);
  if (buyCount_ >= 1 && buyCount_ <= 6) Milestone("1_success_piggybank" + std::to_string(buyCount_) + "_pay");
  // Both tests run before the wrap below, so setting the count back to 12 does not report the
  // twelfth break again; the next break makes it 13.
  if (buyCount_ == 6) piggy_bank::MilestoneToken(piggy_bank::kSixthBreakToken);
  if (buyCount_ == 12) piggy_bank::MilestoneToken(piggy_bank::kTwelfthBreakToken);
  // With 18 rows the 18th break makes the count 18, past the last index 17. It goes back to 12,
  // the first row of the third page.
  if (buyCount_ > static_cast<int>(levels_.size()) - 1) {
    buyCount_ = kRepeatFrom;
    prefs.SetInt(kBuyCountKey, buyCount_);
  }
  Activate();
  return coins;
}

}  // namespace pf
