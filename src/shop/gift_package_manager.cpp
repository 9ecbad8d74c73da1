/*
 * Runs the timed offer as a small state machine over saved values. While a gift is on offer,
 * current_ is its index and appear_ its start; otherwise current_ is -1 and appear_ is the time
 * after which the next may start. No timer drives it: GetRemainingSeconds moves it on when asked.
 * Load comes before the gift lookups, since it restores the state and builds gifts_.
 */
#include "shop/gift_package_manager.hpp"

#include <algorithm>
#include <memory>

#include "engine/preferences.hpp"
#include "frame/app_random.hpp"
#include "platform/saved_date.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

std::unique_ptr<GiftPackageManager>& Slot() {
  static std::unique_ptr<GiftPackageManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

}  // namespace

PackInfo MakeOfferPack(int commodityId, int rocket, int bomb, int ball, int hammer, int crossRocket, int ferrisWheel,
                       float lifeHours, double price, bool removeAds, int gold, int petPower) {
  return MakePack(commodityId, rocket, bomb, ball, hammer, crossRocket, ferrisWheel, lifeHours, price, removeAds, gold,
                  false, false, false, petPower, 0);
}

GiftPackageManager& GiftPackageManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new GiftPackageManager());
  return *slot;
}

void GiftPackageManager::ResetInstanceForTest() { Slot().reset(); }

void GiftPackageManager::Load() {
  auto& prefs = Prefs();
  progress_ = prefs.GetInt(kProgressKey, 0);
  lastReset_ = SavedDate::Read(kLastResetKey);
  opensToday_ = prefs.GetInt(kOpensTodayKey, 0);
  lastPop_ = SavedDate::Read(kLastPopKey);
  current_ = prefs.GetInt(kCurrentGiftKey, -1);
  if (current_ < -1 || current_ >= kGiftCount) current_ = -1;  // a damaged index offers nothing
  appear_ = SavedDate::Read(kAppearKey);
  popsToday_ = prefs.GetInt(kPopsTodayKey, 0);
  BuildGifts();
  // The reset comes before the increment, so the first start of a new day counts as 1 and not 0.
  ResetDaily(0);
  ++opensToday_;
  Save();
}

// The order matters: current_ is a position in this list, and position plus kFirstCommodity gives
// the commodity id. Assigning the whole list keeps a repeated call from adding duplicates.
void GiftPackageManager::BuildGifts() {
  // commodity, six boosters, life hours, price, removes ads, gold, pet power
  gifts_ = {
      MakeOfferPack(13, 1, 1, 1, 1, 1, 1, 0, 1.99, true, 2000, 1),
      MakeOfferPack(14, 1, 1, 1, 1, 1, 1, 0, 3.99, false, 4000, 1),
      MakeOfferPack(15, 1, 1, 1, 1, 1, 1, 0, 7.99, false, 6000, 1),
      MakeOfferPack(16, 2, 2, 2, 2, 2, 2, 12, 19.99, false, 15000, 2),
      MakeOfferPack(17, 5, 5, 5, 5, 5, 5, 24, 39.99, false, 30000, 5),
      MakeOfferPack(18, 16, 16, 16, 16, 16, 16, 72, 89.99, false, 70000, 16),
  };
}

void GiftPackageManager::Save() const {
  auto& prefs = Prefs();
  prefs.SetInt(kProgressKey, progress_);
  SavedDate::Write(kLastResetKey, lastReset_);
  prefs.SetInt(kOpensTodayKey, opensToday_);
  SavedDate::Write(kLastPopKey, lastPop_);
  prefs.SetInt(kCurrentGiftKey, current_);
  SavedDate::Write(kAppearKey, appear_);
  prefs.SetInt(kPopsTodayKey, popsToday_);
}

void GiftPackageManager::ResetDaily(int openCount) {
  const UnixSeconds now = Now();
  if (now < lastReset_) return;  // the clock went back: wait until it passes the last reset again
  if (SavedDate::SameLocalDay(now, lastReset_)) return;
  lastReset_ = now;
  opensToday_ = openCount;
  popsToday_ = 0;
  Save();
}

int GiftPackageManager::GetRemainingSeconds() {
  // On the first open of a day the answer is -1 even if an offer is running; its time still
  // passes, as only appear_ counts.
  if (ProgressManager::Instance().CurrentLevel() < FeatureUnlockConfig::Instance().FeatureUnlockLevels.GiftPackage ||
      opensToday_ <= 1)
    return -1;
  const UnixSeconds now = Now();
  if (current_ < 0) {
    if (now <= appear_) return -1;
    // Progress 2 offers index 2, commodity 15. Progress 6 means all were bought: 1 plus a random 0
    // to 4 gives index 1 to 5, so the first gift never returns.
    current_ = progress_ >= 0 && progress_ < kGiftCount ? progress_ : 1 + AppRandomBelow(kGiftCount - 1);
    appear_ = now;
    Save();
    return kOfferSeconds;
  }
  // A clock set back before the appear time never lengthens the offer: it counts from now.
  if (now < appear_) {
    appear_ = now;
    Save();
  }
  const long long elapsed = now - appear_;
  if (elapsed >= kOfferSeconds) {
    current_ = -1;
    // Counted from the old start, not from this call: a gift begun at hour 0 frees the next after
    // hour 27. If the expiry is first noticed at hour 30, the next call can start a gift at once.
    appear_ += kGapAfterEndSeconds;
    Save();
    return -1;
  }
  return static_cast<int>(kOfferSeconds - elapsed);
}

bool GiftPackageManager::ShouldPop() {
  const UnixSeconds now = Now();
  if (ProgressManager::Instance().CurrentLevel() < FeatureUnlockConfig::Instance().FeatureUnlockLevels.GiftPackage)
    return false;
  if (opensToday_ < 2 || popsToday_ >= kMaxPopsPerDay || now < lastPop_) return false;
  // Asked after the cheaper refusals because it can start or end an offer and save. The gap test
  // follows it, so an offer may begin here even when no pop is due.
  if (GetRemainingSeconds() < 1) return false;
  return now - lastPop_ > kPopGapSeconds;
}

void GiftPackageManager::RecordPop() {
  lastPop_ = Now();
  ++popsToday_;
  Save();
}

std::optional<PackInfo> GiftPackageManager::GetCurrentGift() const {
  if (current_ < 0 || current_ >= static_cast<int>(gifts_.size())) return std::nullopt;
  return gifts_[static_cast<std::size_t>(current_)];
}

std::optional<PackInfo> GiftPackageManager::GetGift(int commodityId) const {
  for (const auto& g : gifts_)
    if (g.mCommodityId == commodityId) return g;
  return std::nullopt;
}

void GiftPackageManager::OnGiftBought() {
  // Stops at kGiftCount, the value that selects the random choice; a purchase at 6 stays at 6.
  progress_ = std::clamp(progress_ + 1, 0, kGiftCount);
  current_ = -1;
  appear_ = Now() + kGapAfterBuySeconds;
  Save();
}

// Same pause as after a purchase, but progress_ stays, so the sequence does not move on.
void GiftPackageManager::DelayNextGift() {
  current_ = -1;
  appear_ = Now() + kGapAfterBuySeconds;
  Save();
}

}  // namespace pf
