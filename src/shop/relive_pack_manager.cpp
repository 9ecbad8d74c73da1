/*
 * Holds the four relive packs, remembers which one is next and limits how often they pop. Load
 * must run before GetPack finds anything, since it builds the table and restores the saved pack id
 * and last pop time.
 */
#include "shop/relive_pack_manager.hpp"

#include <algorithm>
#include <memory>

#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "shop/gift_package_manager.hpp"

namespace pf {
namespace {
std::unique_ptr<RelivePackManager>& Slot() {
  static std::unique_ptr<RelivePackManager> instance;
  return instance;
}
}  // namespace

RelivePackManager& RelivePackManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new RelivePackManager());
  return *slot;
}

void RelivePackManager::ResetInstanceForTest() { Slot().reset(); }

void RelivePackManager::Load() {
  lastPop_ = SavedDate::Read(kLastPopKey);
  BuildPacks();
  // A saved id outside the range is pulled to the nearest end, so packId_ stays within first and
  // last.
  packId_ = std::clamp(Prefs().GetInt(kPackIdKey, kFirstPack), kFirstPack, kLastPack);
}

void RelivePackManager::BuildPacks() {
  // commodity, six boosters, life hours, price, removes ads, gold, pet power
  packs_ = {
      MakeOfferPack(22, 0, 0, 0, 1, 1, 1, 0, 1.99, false, 3000, 1),
      MakeOfferPack(23, 2, 2, 2, 2, 2, 2, 24, 11.99, false, 10000, 2),
      MakeOfferPack(24, 3, 3, 3, 3, 3, 3, 72, 21.99, false, 20000, 3),
      MakeOfferPack(25, 4, 4, 4, 4, 4, 4, 240, 31.99, false, 30000, 4),
  };
}

std::optional<PackInfo> RelivePackManager::GetPack(int commodityId) const {
  for (const auto& p : packs_)
    if (p.mCommodityId == commodityId) return p;
  return std::nullopt;
}

void RelivePackManager::NextPack() {
  // Wraps from the last pack to the first, and is saved at once to survive a restart.
  packId_ = packId_ >= kLastPack ? kFirstPack : packId_ + 1;
  Prefs().SetInt(kPackIdKey, packId_);
}

bool RelivePackManager::CanPop() const {
  const UnixSeconds now = Wall().NowUtc();
  // A last pop in the future (the clock went back) lifts no limit: it counts as just now.
  return now - std::min(lastPop_, now) > kPopGapSeconds;
}

void RelivePackManager::RecordPop() {
  lastPop_ = Wall().NowUtc();
  SavedDate::Write(kLastPopKey, lastPop_);
}

bool RelivePackManager::OfferWanted(int failCount) {
  // True at 3, 6, 9 fails. The first test keeps out 0, which also divides by 3.
  if (failCount >= 1 && failCount % 3 == 0) return true;
  return FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::showGiftPackWhileFail);
}

}  // namespace pf
