/*
 * Keeps the ladder's progress, its daily end and the lock before the next tier, and writes each
 * change of them to the preferences. `GrantTier` pays the current tier, steps on and sets the next
 * lock, while `CheckDailyReset` starts a new ladder. `Load` has to run first on a new instance,
 * which otherwise begins with zeroes. The show count lives in memory only, so a restart clears it.
 */
#include "rewards/free_reward/free_reward_manager.hpp"

#include <memory>
#include <string>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/milestone_counter.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"

namespace pf {
namespace {
std::unique_ptr<FreeRewardManager>& Slot() {
  static std::unique_ptr<FreeRewardManager> instance;
  return instance;
}
constexpr const char* kEventPrefix[FreeRewardManager::kTiers] = {"FreeRV_FirstButton_", "FreeRV_SecondButton_",
                                                                 "FreeRV_ThirdButton_"};
constexpr int kTierHammers[FreeRewardManager::kTiers] = {0, 1, 2};
}  // namespace

FreeRewardManager& FreeRewardManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new FreeRewardManager());
  return *slot;
}

void FreeRewardManager::ResetInstanceForTest() { Slot().reset(); }

UnixSeconds FreeRewardManager::Now() const { return Wall().NowUtc(); }

int FreeRewardManager::LockMinutes(int progress) {
  switch (progress) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 5;
    default: return kDayDoneMinutes;
  }
}

FreeRewardManager::Grant FreeRewardManager::TierPrize(int tier) {
  // Checked before the array is indexed; a tier outside 0..2 gives an empty grant.
  if (tier < 0 || tier >= kTiers) return {};
  return {kTierGold, kTierHammers[tier], 0};
}

void FreeRewardManager::Load() {
  endTime_ = reward_dates::Read(kEndTimeKey);
  lockEnd_ = reward_dates::Read(kLockEndTimeKey);
  progress_ = ReadSavedCount(kProgressKey);
  for (int i = 0; i < kTiers; ++i) tierCount_[i] = ReadSavedCount(kTierCountKeys[i]);
  CheckDailyReset();
}

// The no-ads feature counts here, but `CheckDailyReset` tests the level alone, so the day still
// rolls over for those players.
bool FreeRewardManager::IsOpen() const {
  return FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.FreeReward) &&
         !FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::no_ads_reward);
}

// Leaves `Prefs().Save()` to the caller, which can then change several values and save once.
void FreeRewardManager::SetProgress(int p) {
  progress_ = p;
  Prefs().SetInt(kProgressKey, p);
}

void FreeRewardManager::SetLockEnd(UnixSeconds t) {
  lockEnd_ = t;
  reward_dates::Write(kLockEndTimeKey, t);
}

void FreeRewardManager::CheckDailyReset() {
  if (!FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.FreeReward)) return;
  const UnixSeconds now = Now();
  if (now < endTime_) return;
  SetProgress(0);
  showCount_ = 0;
  // The end is nine seconds past midnight: at 00:00:05 the old ladder still holds, and from
  // 00:00:09 the check above lets a new one begin.
  endTime_ = reward_dates::NextLocalMidnight(now) + kResetSecondsPastMidnight;
  reward_dates::Write(kEndTimeKey, endTime_);
  // `LockMinutes(0)` is 0, so the lock ends at `now` and the first tier is open at once.
  SetLockEnd(now + LockMinutes(0) * 60);
  Prefs().Save();
}

int FreeRewardManager::GetSecondsToEnd() const {
  if (!IsOpen() || progress_ > 2) return -1;
  const UnixSeconds now = Now();
  // Never 0: the last second gives 1 and the end itself gives -1, so the sign alone tells callers
  // whether the ladder runs.
  return now >= endTime_ ? -1 : static_cast<int>(endTime_ - now);
}

int FreeRewardManager::GetLockSecondsLeft() const {
  if (!FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.FreeReward) || progress_ > 2)
    return kDayDoneMinutes;
  const UnixSeconds now = Now();
  return now >= lockEnd_ ? -1 : static_cast<int>(lockEnd_ - now);
}

bool FreeRewardManager::CanAutoShow() const {
  if (!IsOpen() || progress_ > 2 || showCount_ > 0) return false;
  if (!Platform().Availability().Refresh("freerewards")) return false;
  return Now() >= lockEnd_;
}

FreeRewardManager::Grant FreeRewardManager::GrantTier() {
  // One tier per completed video, and only an open one: a repeated or late completion pays nothing.
  if (!IsOpen() || progress_ > 2 || GetLockSecondsLeft() >= 0) return {};
  // Kept apart from `progress_`, which moves on below while the counter still needs the tier just
  // paid.
  const int tier = progress_;
  const Grant prize = TierPrize(tier);
  std::vector<GrantLine> lines{{ItemKind::gold, prize.gold}};
  if (prize.hammers > 0) lines.push_back({ItemKind::prop_hammer, prize.hammers});
  GrantRewards(lines, CoinGainSource::ad);
  SetProgress(tier + 1);
  // Uses the progress already raised: after the first tier it is 1 and the lock lasts 60 seconds,
  // after the second it is 2 and lasts 300.
  SetLockEnd(Now() + LockMinutes(progress_) * 60);
  // Only the counter this grant raised is reported.
  const std::string event = milestone_counter::BumpForEvent(kTierCountKeys[tier], kEventPrefix[tier]);
  tierCount_[tier] = ReadSavedCount(kTierCountKeys[tier]);
  if (!event.empty()) Platform().Analytics().TrackAttributionAndDesignEvent(event);
  Prefs().Save();
  return prize;
}

}  // namespace pf
