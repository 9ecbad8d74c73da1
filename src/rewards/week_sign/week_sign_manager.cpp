/*
 * Holds the state of the current sign week and writes each change to the preferences. Load has to
 * run before prizes are claimed, because it fills the prize tables. After that Activate resets the
 * state for a new week, SignToday raises the progress, and the claim checks compare days with that
 * progress. Claim then grants the reward and records it.
 */
#include "rewards/week_sign/week_sign_manager.hpp"

#include <memory>
#include <string>

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf {
namespace {

std::unique_ptr<WeekSignManager>& Slot() {
  static std::unique_ptr<WeekSignManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }
bool Gate() { return IsGateOpen(FeatureGate::WeekSign); }

void Milestone(const char* key, std::size_t index = 0) {
  // An empty token means there is nothing to track for this key.
  const std::string& token = Platform().Analytics().UnlistedToken(key, index);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

WeekSignPrize Row(int coins, int extra, int rockets, int bombs, int balls, int hammers, int cross, int wheels, int lives,
                  int minutes) {
  WeekSignPrize p;
  p.coins = coins;
  p.extraCoins = extra;
  p.rockets = rockets;
  p.bombs = bombs;
  p.colourBalls = balls;
  p.hammers = hammers;
  p.crossRockets = cross;
  p.ferrisWheels = wheels;
  p.lives = lives;
  p.infiniteMinutes = minutes;
  return p;
}

// The day number comes from the position in the list, so moving a row also moves its day.
std::vector<WeekSignPrize> Numbered(std::vector<WeekSignPrize> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].day = static_cast<int>(i);
  return rows;
}

}  // namespace

bool WeekSignPrize::IsEmpty() const {
  return coins == 0 && extraCoins == 0 && rockets == 0 && bombs == 0 && colourBalls == 0 && hammers == 0 &&
         crossRockets == 0 && ferrisWheels == 0 && lives == 0 && infiniteMinutes == 0;
}

WeekSignManager& WeekSignManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot.reset(new WeekSignManager());
    // Stands in for the fields' 0 defaults until Load reads the stored times. Instance does not
    // call Load itself.
    slot->endTime_ = slot->lastSignTime_ = SavedDate::kEarliest;
  }
  return *slot;
}

void WeekSignManager::ResetInstanceForTest() { Slot().reset(); }

void WeekSignManager::Load() {
  // The arguments follow Row's order, so day 0 gives 3 lives and day 4 gives 60 infinite minutes.
  // Both tables need kDays rows, because a claim indexes them with any day below kDays.
  freePrizes_ = Numbered({Row(0, 0, 0, 0, 0, 0, 0, 0, 3, 0), Row(0, 0, 2, 0, 0, 0, 0, 0, 0, 0),
                          Row(0, 0, 0, 2, 0, 0, 0, 0, 0, 0), Row(0, 0, 0, 0, 2, 0, 0, 0, 0, 0),
                          Row(0, 0, 0, 0, 0, 0, 0, 0, 0, 60)});
  // The second argument is the extra coins, so days 1 and 3 are worth 75 + 75 = 150 gold.
  cashPrizes_ = Numbered({Row(75, 0, 0, 0, 0, 2, 0, 0, 0, 0), Row(75, 75, 0, 0, 0, 0, 0, 0, 0, 0),
                          Row(75, 0, 0, 0, 0, 0, 2, 0, 0, 0), Row(75, 75, 0, 0, 0, 0, 0, 0, 0, 0),
                          Row(75, 0, 0, 0, 0, 0, 0, 2, 0, 0)});
  // A value that is not a whole number reads as not claimed.
  freeClaimed_ = reward_lists::ReadFixed(Prefs().GetString(kFreeClaimedKey, ""), kDays);
  cashClaimed_ = reward_lists::ReadFixed(Prefs().GetString(kCashClaimedKey, ""), kDays);
  valid_ = Prefs().GetInt(kIsValidKey, 0);
  endTime_ = reward_dates::Read(kEndTimeKey);
  signProgress_ = Prefs().GetInt(kSignProgressKey, 0);
  hasBought_ = Prefs().GetInt(kHasBuyKey, 0);
  lastSignTime_ = reward_dates::Read(kLastSignTimeKey);
  openCount_ = Prefs().GetInt(kOpenCountKey, 0);
}

UnixSeconds WeekSignManager::GetWeekEndTime(UnixSeconds now) {
  CivilTime c = SavedDate::LocalCivil(now);
  // Weekday 0 is Sunday, whose week ends the same day. A Wednesday is 3 and adds 7 - 3 = 4 days; a
  // Saturday adds 1.
  const int addDays = c.weekday == 0 ? 0 : 7 - c.weekday;
  c.hour = 23;
  c.minute = 59;
  c.second = 59;
  return SavedDate::FromLocalCivil(c) + static_cast<UnixSeconds>(addDays) * 86400;
}

// The end second itself already counts as over.
bool WeekSignManager::IsWeekOver() const { return Now() >= endTime_; }

void WeekSignManager::CheckExpire() {
  // A finished week that still has claimable prizes stays valid, because the claim checks need
  // valid_ to be 1 and ClaimAll would otherwise pay nothing.
  if (valid_ != 1 || !IsWeekOver() || HasClaimablePrize()) return;
  valid_ = 0;
  Prefs().SetInt(kIsValidKey, 0);
  Prefs().Save();
}

// Does nothing during a valid week, so it can be called on each map visit. lastSignTime_ is kept,
// so a day signed in the old week is not signed a second time in the new one.
void WeekSignManager::Activate() {
  if (!Gate() || valid_ == 1) return;
  valid_ = 1;
  Prefs().SetInt(kIsValidKey, 1);
  endTime_ = GetWeekEndTime(Now());
  reward_dates::Write(kEndTimeKey, endTime_);
  freeClaimed_.assign(kDays, 0);
  cashClaimed_.assign(kDays, 0);
  Prefs().SetString(kFreeClaimedKey, "");
  Prefs().SetString(kCashClaimedKey, "");
  signProgress_ = 0;
  if (Prefs().GetInt(kFirstActivationKey, 0) == 0) Prefs().SetInt(kFirstActivationKey, 1);
  Prefs().SetInt(kSignProgressKey, 0);
  hasBought_ = 0;
  Prefs().SetInt(kHasBuyKey, 0);
  Prefs().Save();
}

void WeekSignManager::SignToday() {
  if (!Gate() || IsWeekOver() || valid_ != 1) return;
  const UnixSeconds now = Now();
  // A clock set back before the last sign day adds nothing until it has passed it again.
  if (now < lastSignTime_) return;
  // Further visits on the same local day stop here, so a day counts once.
  if (SavedDate::SameLocalDay(now, lastSignTime_)) return;
  lastSignTime_ = now;
  reward_dates::Write(kLastSignTimeKey, now);
  // There is no upper limit: a week started on a Monday can reach 7. The claim checks limit the
  // day to kDays themselves.
  ++signProgress_;
  Prefs().SetInt(kSignProgressKey, signProgress_);
  // Lets CheckWeekSign open the window again for the new sign day.
  openCount_ = 0;
  Prefs().SetInt(kOpenCountKey, 0);
  Prefs().Save();
}

// At progress 2, days 0 and 1 can be claimed. The range is tested before the list is indexed. The
// week's end is not tested, so leftovers can still be claimed from a finished week until it is
// marked invalid.
bool WeekSignManager::CanClaimFree(int day) const {
  return Gate() && valid_ == 1 && day >= 0 && day < signProgress_ && day < kDays &&
         freeClaimed_[static_cast<std::size_t>(day)] == 0;
}

bool WeekSignManager::CanClaimCash(int day) const {
  return Gate() && valid_ == 1 && hasBought_ == 1 && day >= 0 && day < signProgress_ && day < kDays &&
         cashClaimed_[static_cast<std::size_t>(day)] == 0;
}

bool WeekSignManager::HasClaimablePrize() const {
  for (int d = 0; d < kDays; ++d)
    if (CanClaimFree(d) || CanClaimCash(d)) return true;
  return false;
}

void WeekSignManager::SaveClaimed(bool cash) {
  Prefs().SetString(cash ? kCashClaimedKey : kFreeClaimedKey, reward_lists::Write(cash ? cashClaimed_ : freeClaimed_));
  Prefs().Save();
}

WeekSignPrize WeekSignManager::Claim(int day, bool cash) {
  // A refused claim returns an empty prize and changes nothing, which lets ClaimAll try each day
  // without checking first.
  if (cash ? !CanClaimCash(day) : !CanClaimFree(day)) return {};
  const WeekSignPrize row = (cash ? cashPrizes_ : freePrizes_)[static_cast<std::size_t>(day)];
  std::vector<GrantLine> lines;
  // Both coin fields are gold, so they are granted as one line.
  if (row.coins + row.extraCoins > 0) lines.push_back({ItemKind::gold, row.coins + row.extraCoins});
  const std::pair<ItemKind, int> parts[] = {{ItemKind::prop_RandomPosRocket, row.rockets},
                                            {ItemKind::prop_RandomPosBomb, row.bombs},
                                            {ItemKind::prop_RandomPosBall, row.colourBalls},
                                            {ItemKind::prop_hammer, row.hammers},
                                            {ItemKind::prop_rocket_cross, row.crossRockets},
                                            {ItemKind::prop_ferrisWheel, row.ferrisWheels},
                                            {ItemKind::live, row.lives},
                                            {ItemKind::live_Infinite, row.infiniteMinutes}};
  for (const auto& [kind, count] : parts)
    if (count > 0) lines.push_back({kind, count});
  GrantRewards(lines, CoinGainSource::activity);
  (cash ? cashClaimed_ : freeClaimed_)[static_cast<std::size_t>(day)] = 1;
  SaveClaimed(cash);
  return row;
}

WeekSignPrize WeekSignManager::ClaimFree(int day) { return Claim(day, false); }
WeekSignPrize WeekSignManager::ClaimCash(int day) { return Claim(day, true); }

// Coins and extra coins are added together, which leaves extraCoins at 0 and gives the pop-up one
// gold entry. At progress 2 with the gift bought and nothing claimed, the sum is 3 lives, 2
// rockets, 2 hammers and 75 + 150 = 225 coins.
WeekSignPrize WeekSignManager::ClaimAll() {
  WeekSignPrize sum;
  auto add = [&sum](const WeekSignPrize& p) {
    sum.coins += p.coins + p.extraCoins;
    sum.rockets += p.rockets;
    sum.bombs += p.bombs;
    sum.colourBalls += p.colourBalls;
    sum.hammers += p.hammers;
    sum.crossRockets += p.crossRockets;
    sum.ferrisWheels += p.ferrisWheels;
    sum.lives += p.lives;
    sum.infiniteMinutes += p.infiniteMinutes;
  };
  for (int d = 0; d < kDays; ++d) add(ClaimFree(d));
  for (int d = 0; d < kDays; ++d) add(ClaimCash(d));
  return sum;
}

int WeekSignManager::GetRemainingSeconds() const {
  // -1 stands for no running week; CheckWeekSign tests for a negative value before it opens the
  // window.
  if (!Gate() || valid_ != 1 || IsWeekOver()) return -1;
  return static_cast<int>(endTime_ - Now());
}

void WeekSignManager::IncOpenCount() {
  ++openCount_;
  Prefs().SetInt(kOpenCountKey, openCount_);
  Prefs().Save();
  // SignToday sets the count back to 0, so 1 means the first opening since the last new sign day.
  if (openCount_ == 1) Milestone("week_sign_window_first_open");
}

bool WeekSignManager::CanBuyGift() const { return Gate() && valid_ == 1 && !IsWeekOver() && hasBought_ == 0; }

void WeekSignManager::SetBought() {
  hasBought_ = 1;
  Prefs().SetInt(kHasBuyKey, 1);
  Prefs().Save();
  // The milestone index counts from 0, so progress 3 sends index 2. Progress 0 is kept out because
  // -1 would turn into a huge unsigned index.
  if (signProgress_ >= 1 && signProgress_ <= kGiftMilestoneDays)
    Milestone("week_sign_gift_day", static_cast<std::size_t>(signProgress_ - 1));
}

}  // namespace pf
