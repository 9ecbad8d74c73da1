/*
 * Runs the season pass: a timed period in which collected stars complete rows, and each completed
 * row offers a free and a paid prize. Load builds the prize tables and reads the saved state, and
 * must come before Activate or any claim, since Claim indexes those tables. Activate opens a
 * period and CheckExpire closes it through End. Row progress is not stored but worked out from the
 * single star total each time, and setters write their values to the preferences as they change
 * them.
 */
#include "rewards/pass/pass_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf {
namespace {

std::unique_ptr<PassManager>& Slot() {
  static std::unique_ptr<PassManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

constexpr UnixSeconds kDay = 24 * 3600;

// Builds a row from a prize's one or two fields.
PassPrize Row(int PassPrize::*field, int count, int fashionId = 0) {
  PassPrize p;
  p.*field = count;
  p.fashionId = fashionId;
  return p;
}

}  // namespace

PassManager& PassManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new PassManager());
  return *slot;
}

// Destroys the manager, so references taken from Instance() earlier are no longer valid; the next
// Instance() call makes a new one that needs Load again.
void PassManager::ResetInstanceForTest() { Slot().reset(); }

PassManager::PassManager() : endTime_(SavedDate::kEarliest), resetTime_(SavedDate::kEarliest) {}

void PassManager::BuildTables() {
  // Each row costs one step more than the one before: kStarsPerRowStep, then twice that, then
  // three times.
  for (int k = 0; k < kRowCount; ++k) rowCosts_[k] = kStarsPerRowStep * (k + 1);
  using P = PassPrize;
  freeRows_.clear();
  // Five-row cycle: rocket, bomb, lives, colour ball, pet power; the counts grow every ten rows.
  const int freeCounts[kRowCount] = {1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 3, 3, 4, 3, 3, 3, 3, 4};
  int P::*const freeCycle[5] = {&P::rocket, &P::bomb, &P::lives, &P::colorBall, &P::petPower};
  // Row index 22 takes cycle entry 22 % 5 = 2, lives, with a count of 4. A change to the cycle's
  // order therefore also moves the counts that were chosen for lives.
  for (int k = 0; k < kRowCount; ++k) freeRows_.push_back(Row(freeCycle[k % 5], freeCounts[k]));
  // Written out in row order. It must hold kRowCount entries, because the loop below and Claim
  // index it by row.
  paidRows_ = {
      Row(&P::infiniteMinutes, 30), Row(&P::hammer, 1),         Row(&P::crossRocket, 1), Row(&P::ferrisWheel, 1),
      Row(&P::coins, 1000),         Row(&P::infiniteMinutes, 30), Row(&P::hammer, 2),      Row(&P::crossRocket, 2),
      Row(&P::ferrisWheel, 2),      Row(&P::coins, 1000),       Row(&P::infiniteMinutes, 60), Row(&P::hammer, 3),
      Row(&P::crossRocket, 3),      Row(&P::ferrisWheel, 3),    Row(&P::coins, 2000),    Row(&P::infiniteMinutes, 60),
      Row(&P::hammer, 4),           Row(&P::crossRocket, 4),    Row(&P::ferrisWheel, 4), Row(&P::coins, 2000, 101),
      Row(&P::infiniteMinutes, 180), Row(&P::hammer, 5),        Row(&P::crossRocket, 5), Row(&P::ferrisWheel, 5),
      Row(&P::coins, 3000),         Row(&P::hammer, 6),         Row(&P::crossRocket, 6), Row(&P::coins, 3000, 1),
  };
  for (int k = 0; k < kRowCount; ++k) freeRows_[k].index = paidRows_[k].index = k;
}

void PassManager::Load() {
  BuildTables();
  LoadClaimedFlags();
  auto& prefs = Prefs();
  isValid_ = prefs.GetInt(kIsValidKey, 0) != 0 ? 1 : 0;
  endTime_ = reward_dates::Read(kEndTimeKey);
  stars_ = ReadSavedCount(kStarsKey);
  hasBought_ = prefs.GetInt(kHasBoughtKey, 0) != 0 ? 1 : 0;
  openMonthSignUICount_ = ReadSavedCount(kOpenMonthSignKey);
  resetTime_ = reward_dates::Read(kResetTimeKey);
}

void PassManager::LoadClaimedFlags() {
  freeClaimed_ = reward_lists::ReadFixed(Prefs().GetString(kFreeClaimedKey), kRowCount);
  paidClaimed_ = reward_lists::ReadFixed(Prefs().GetString(kPaidClaimedKey), kRowCount);
}

bool PassManager::IsUnlocked() const {
  return ProgressManager::Instance().CurrentLevel() >= FeatureUnlockConfig::Instance().FeatureUnlockLevels.SeasonPass;
}

void PassManager::Activate() {
  // A running period is left alone, so repeated calls neither extend its end nor clear its claims.
  if (!IsUnlocked() || isValid_ != 0) return;
  isValid_ = 1;
  endTime_ = Now() + kPeriodDays * kDay;
  // Claims and purchase are cleared here, not in End. resetTime_ may keep its old value, because
  // CheckExpire reads it only when all prizes are claimed and the last claim sets it anew.
  freeClaimed_.assign(kRowCount, 0);
  paidClaimed_.assign(kRowCount, 0);
  hasBought_ = 0;
  auto& prefs = Prefs();
  prefs.SetInt(kIsValidKey, 1);
  reward_dates::Write(kEndTimeKey, endTime_);
  prefs.SetString(kFreeClaimedKey, "");
  prefs.SetString(kPaidClaimedKey, "");
  prefs.SetInt(kHasBoughtKey, 0);
}

void PassManager::CheckExpire() {
  if (isValid_ == 0) return;
  const UnixSeconds now = Now();
  // With everything claimed the pass lasts until the local midnight after the last claim, or until
  // its end time if that comes first. Otherwise it closes once the end time has passed and nothing
  // is left to claim, so earned prizes keep it open beyond its end.
  if (AreAllPrizesClaimed() && now >= resetTime_) End();
  else if (now >= endTime_ && !HasClaimable()) End();
}

void PassManager::End() {
  // With this flag at zero no prize can be claimed and Activate may open the next period.
  isValid_ = 0;
  stars_ = 0;
  Prefs().SetInt(kIsValidKey, 0);
  Prefs().SetInt(kStarsKey, 0);
}

// Looks only at the clock, not at whether a period is running.
bool PassManager::IsPastEnd() const { return Now() >= endTime_; }

int PassManager::GetRemainingSeconds() const {
  if (!IsUnlocked() || isValid_ == 0) return -1;
  const UnixSeconds now = Now();
  // The end second itself already counts as over, so the result is -1 or at least 1, and 0 does
  // not occur.
  if (now >= endTime_) return -1;
  return static_cast<int>(endTime_ - now);
}

void PassManager::SetStars(int n) {
  stars_ = n;
  Prefs().SetInt(kStarsKey, stars_);
}

void PassManager::AddStars(int n) { SetStars(stars_ + n); }

bool PassManager::MarkBought() {
  // False tells the caller that the pass was already bought and nothing was changed.
  if (hasBought_ != 0) return false;
  hasBought_ = 1;
  Prefs().SetInt(kHasBoughtKey, 1);
  return true;
}

// Pays for rows in order out of the star total. With costs 1, 2 and 3 steps, a total of 4 steps
// completes two rows and leaves 1 step in the third, which still lacks 2.
PassManager::RowProgress PassManager::GetRowProgress(int stars) const {
  RowProgress p;
  int left = stars;
  for (int k = 0; k < kRowCount; ++k) {
    // Falls back on the formula of BuildTables when the table has no cost for the row.
    const int cost = rowCosts_[k] > 0 ? rowCosts_[k] : kStarsPerRowStep * (k + 1);
    p.starsInRow = left;
    p.rowCost = cost;
    // Stars equal to the cost complete the row, and the next one then starts at zero.
    if (left < cost) {
      p.completedRows = k;
      return p;
    }
    p.completedRows = k + 1;
    left -= cost;
  }
  // Every row is complete: starsInRow and rowCost still describe the last row, so callers must
  // look at completedRows first.
  return p;
}

// The caller passes completedRows so that a loop over all rows works it out once. The size check
// refuses every row while the flags are not loaded.
bool PassManager::CanClaimFree(int row, int completedRows) const {
  return IsUnlocked() && isValid_ != 0 && row >= 0 && row < completedRows && row < static_cast<int>(freeClaimed_.size()) &&
         freeClaimed_[row] == 0;
}

bool PassManager::CanClaimPaid(int row, int completedRows) const {
  return IsUnlocked() && isValid_ != 0 && hasBought_ != 0 && row >= 0 && row < completedRows &&
         row < static_cast<int>(paidClaimed_.size()) && paidClaimed_[row] == 0;
}

bool PassManager::HasClaimableAt(int stars) const {
  const int completed = GetRowProgress(stars).completedRows;
  for (int k = 0; k < kRowCount; ++k)
    if (CanClaimFree(k, completed) || CanClaimPaid(k, completed)) return true;
  return false;
}

bool PassManager::AreAllPrizesClaimed() const {
  for (int f : freeClaimed_)
    if (f == 0) return false;
  for (int f : paidClaimed_)
    if (f == 0) return false;
  // Empty lists pass both loops, so without this test a manager that has not been loaded would
  // count as fully claimed.
  return !freeClaimed_.empty() && !paidClaimed_.empty();
}

PassPrize PassManager::ClaimFree(int row) { return Claim(row, false); }
PassPrize PassManager::ClaimPaid(int row) { return Claim(row, true); }

PassPrize PassManager::Claim(int row, bool paid) {
  const int completed = GetCompletedRows();
  // A refused claim returns a default prize and changes nothing, which lets ClaimAll try every row
  // without asking first.
  if (paid ? !CanClaimPaid(row, completed) : !CanClaimFree(row, completed)) return {};
  const PassPrize& prize = (paid ? paidRows_ : freeRows_)[row];
  // A pending fashion is granted alone, in place of the prize's own lines.
  if (prize.fashionPending) GrantRewards({{ItemKind::fashion, prize.fashionId}}, CoinGainSource::pay);
  else GrantRewards(prize.Lines(), CoinGainSource::pay);
  std::vector<int>& flags = paid ? paidClaimed_ : freeClaimed_;
  flags[row] = 1;
  Prefs().SetString(paid ? kPaidClaimedKey : kFreeClaimedKey, reward_lists::Write(flags));
  // Only the claim that sets the last flag gets here with all prizes taken, since later ones are
  // refused above; the midnight is therefore fixed once per period.
  if (AreAllPrizesClaimed()) {
    resetTime_ = reward_dates::NextLocalMidnight(Now());
    reward_dates::Write(kResetTimeKey, resetTime_);
  }
  return prize;
}

PassPrize PassManager::ClaimAll() {
  PassPrize total;
  for (int k = 0; k < kRowCount; ++k) total.Add(ClaimFree(k));
  // Without the purchase each of these is refused, and the total holds the free prizes alone.
  for (int k = 0; k < kRowCount; ++k) total.Add(ClaimPaid(k));
  return total;
}

void PassManager::RefreshFashionRows() {
  for (PassPrize& p : freeRows_) p.RefreshFashion();
  for (PassPrize& p : paidRows_) p.RefreshFashion();
}

UnixSeconds PassManager::GetNextMonthStart() const { return reward_dates::NextMonthStart(Now()); }

void PassManager::AddOpenMonthSignUICount() {
  ++openMonthSignUICount_;
  Prefs().SetInt(kOpenMonthSignKey, openMonthSignUICount_);
}

int PassManager::MissingStarsInRow() const {
  const RowProgress p = GetProgress();
  // Needed before the subtraction, because past the last row the two numbers no longer describe a
  // row being filled.
  if (p.completedRows >= kRowCount) return 0;
  return p.rowCost - p.starsInRow;
}

}  // namespace pf
