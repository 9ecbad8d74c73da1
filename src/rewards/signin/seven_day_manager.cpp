/*
 * Holds the state of the sign-in cycle and decides when a prize is due, which day it belongs to
 * and what it pays. Load restores the state from preferences; ShouldPop then answers the entry
 * points and rolls the cycle and the daily pop count over as a side effect. Claim marks the day,
 * grants the prize and stamps the time, and that stamp is what makes ShouldPop refuse until the
 * next local day. The rates array is the cycle's only progress record: 0 is unclaimed, 1 single, 2
 * doubled.
 */
#include "rewards/signin/seven_day_manager.hpp"

#include <memory>
#include <string>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/milestone_counter.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf {
namespace {

std::unique_ptr<SevenDayManager>& Slot() {
  static std::unique_ptr<SevenDayManager> instance;
  return instance;
}

constexpr const char* kDayFlagKeys[SevenDayManager::kDays] = {"1_1ts_sign_ret", "1_2ts_sign_ret", "1_3ts_sign_ret",
                                                               "1_4ts_sign_ret", "1_5ts_sign_ret", "1_6ts_sign_ret",
                                                               "1_7ts_sign_ret"};
constexpr const char* kDoubledEventPrefix = "DailySign_RV_";

}  // namespace

SevenDayManager& SevenDayManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new SevenDayManager());
  return *slot;
}

void SevenDayManager::ResetInstanceForTest() { Slot().reset(); }

UnixSeconds SevenDayManager::Now() const { return Wall().NowUtc(); }

// A day out of range gives an empty string instead of reading past the table.
const char* SevenDayManager::DayFlagKey(int day) { return day >= 0 && day < kDays ? kDayFlagKeys[day] : ""; }

// The first field is the day index and must match the position: Claim picks the prize by position,
// while the window's cells compare that Id with the current day. For live_Infinite the count is in
// minutes, as the "30m" text shows.
std::vector<RewardItem> SevenDayManager::BuildPrizes() {
  return {
      {0, ItemKind::gold, 200, "qox_shopItem_Coin", "×200", {}},
      {1, ItemKind::live_Infinite, 30, "qox_heart_Infinite", "30m", {}},
      {2, ItemKind::prop_hammer, 2, "qox_shopItem_Hammer", "×2", {}},
      {3, ItemKind::prop_rocket_cross, 2, "qox_shopItem_CrossRocket", "×2", {}},
      {4, ItemKind::prop_ferrisWheel, 2, "qox_shopItem_FerrisWheel", "×2", {}},
      {5, ItemKind::live_Infinite, 30, "qox_heart_Infinite", "30m", {}},
      {6, ItemKind::gold, 400, "qox_shopItem_Coin", "×400", {}},
  };
}

void SevenDayManager::Load() {
  lastPrizeTime_ = reward_dates::Read(kLastPrizeTimeKey);
  popCountResetTime_ = reward_dates::Read(kPopCountResetTimeKey);
  rates_.fill(0);
  const std::vector<int> saved = reward_lists::ReadFixed(Prefs().GetString(kPrizeRatesKey, ""), kDays);
  // A rate is how a day was claimed: once or doubled. Anything else reads as unclaimed.
  for (int i = 0; i < kDays; ++i) rates_[size_t(i)] = saved[size_t(i)] == 1 || saved[size_t(i)] == 2 ? saved[size_t(i)] : 0;
  totalSignCount_ = ReadSavedCount(kTotalSignCountKey);
  // Each Load counts as one run of the game, so calling it twice in a run would end ShouldPop's
  // first-run block early.
  appOpenCount_ = ReadSavedCount(kAppOpenCountKey) + 1;
  Prefs().SetInt(kAppOpenCountKey, appOpenCount_);
  Prefs().Save();
  popCount_ = ReadSavedCount(kPopCountKey);
  adsCount_ = ReadSavedCount(kAdsCountKey);
  // Map visits are counted per run and never saved; IncMapVisitCount has to be called twice before
  // ShouldPop can answer true.
  mapVisitCount_ = 0;
  prizes_ = BuildPrizes();
}

// With rates 1, 2, 0, 0, 0, 0, 0 the answer is 2, the third day.
int SevenDayManager::GetCurrentDay() const {
  for (int i = 0; i < kDays; ++i)
    if (rates_[size_t(i)] == 0) return i;
  return -1;
}

void SevenDayManager::IncPopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
  Prefs().Save();
}

void SevenDayManager::SavePrizeRates() const {
  Prefs().SetString(kPrizeRatesKey, reward_lists::Write({rates_.begin(), rates_.end()}));
  Prefs().Save();
}

bool SevenDayManager::ClaimedToday(UnixSeconds now) const { return SavedDate::SameLocalDay(now, lastPrizeTime_); }

// Runs only after ShouldPop has found no claim today, so on the day the seventh prize is taken the
// rates stay full and the current day stays -1.
void SevenDayManager::ResetCycleIfComplete() {
  if (GetCurrentDay() >= 0) return;
  rates_.fill(0);
  SavePrizeRates();
}

// The reset time is saved with the count, so restarting the game on the same day does not bring
// the automatic pop back.
void SevenDayManager::ResetPopCountDaily(UnixSeconds now) {
  if (SavedDate::SameLocalDay(now, popCountResetTime_)) return;
  popCountResetTime_ = now;
  reward_dates::Write(kPopCountResetTimeKey, now);
  popCount_ = 0;
  Prefs().SetInt(kPopCountKey, 0);
  Prefs().Save();
}

bool SevenDayManager::ShouldPop() {
  // Never in the first run of the game, nor on a run's first map entry.
  if (appOpenCount_ <= 1) return false;
  if (!FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.SevenDay)) return false;
  if (mapVisitCount_ <= 1) return false;
  const UnixSeconds now = Now();
  if (ClaimedToday(now)) return false;
  ResetCycleIfComplete();
  ResetPopCountDaily(now);
  // A clock set back waits until it passes the last claim again.
  return now >= lastPrizeTime_;
}

bool SevenDayManager::Claim(int multiplier) {
  // One reading of the clock serves both the check and the saved claim time, so midnight passing
  // in between cannot split them.
  const UnixSeconds now = Now();
  const int day = GetCurrentDay();
  // Only one claim a calendar day, and only of a day the cycle still has: a late or repeated
  // call must not take tomorrow's prize.
  if (day < 0 || ClaimedToday(now) || now < lastPrizeTime_) return false;
  // Only 1 and 2 may reach rates_, because Load reads other values as unclaimed.
  if (multiplier != 2) multiplier = 1;
  const char* flag = DayFlagKey(day);
  // The flag outlives the cycle: each day's milestone is reported at most once per save, even when
  // later cycles claim that day again.
  if (Prefs().GetInt(flag, 0) == 0) {
    Prefs().SetInt(flag, 1);
    Prefs().Save();
    const std::string& token = Platform().Analytics().TokenFor(flag);
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
  rates_[size_t(day)] = multiplier;
  SavePrizeRates();
  // Covers a claim made before Load has filled the table.
  if (prizes_.empty()) prizes_ = BuildPrizes();
  const RewardItem& prize = prizes_[size_t(day)];
  // Doubling multiplies the count: day 0 pays 200 * 2 = 400 gold, day 1 pays 30 * 2 = 60 minutes.
  GrantRewards({{prize.Kind, prize.Count * multiplier}}, CoinGainSource::dailybonus);
  lastPrizeTime_ = now;
  reward_dates::Write(kLastPrizeTimeKey, now);
  ++totalSignCount_;
  Prefs().SetInt(kTotalSignCountKey, totalSignCount_);
  if (multiplier == 2) {
    const std::string event = milestone_counter::BumpForEvent(kAdsCountKey, kDoubledEventPrefix);
    // The count is read back from the save because the bump works on the key, not on this member.
    adsCount_ = ReadSavedCount(kAdsCountKey);
    if (!event.empty()) Platform().Analytics().TrackAttributionAndDesignEvent(event);
  }
  Prefs().Save();
  return true;
}

}  // namespace pf
