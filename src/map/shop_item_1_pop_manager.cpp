/*
 * Spaces out an offer by levels played, keeping the level of the last one in memory and in the
 * preferences.
 */
#include "map/shop_item_1_pop_manager.hpp"

#include "engine/preferences.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

void ShopItem_1_PopManager::Load() { lastLevelId_ = Prefs().GetInt(kLastLevelIdKey, 0); }

void ShopItem_1_PopManager::SetLastLevelId(int n) {
  lastLevelId_ = n;
  Prefs().SetInt(kLastLevelIdKey, n);
}

// After an offer at level 12 the next can come at 22.
bool ShopItem_1_PopManager::ShouldPop() const {
  return FeatureAndStrategyManager::Instance().TotalOpenNum() >= kMinAppOpens &&
         ProgressManager::Instance().CurrentLevel() - lastLevelId_ >= kLevelGap;
}

}  // namespace pf
