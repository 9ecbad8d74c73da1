/*
 * Keeps the count of app starts in memory and in the preferences, and weighs it with opened days
 * and purchases. LoadAndCountAppOpen has to run before ShouldPop means anything, since a new
 * instance starts at 0 and not at the saved count.
 */
#include "rewards/pass/travel_pass_pop_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {
std::unique_ptr<TravelPassPopManager>& Slot() {
  static std::unique_ptr<TravelPassPopManager> instance;
  return instance;
}
}  // namespace

TravelPassPopManager& TravelPassPopManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new TravelPassPopManager());
  return *slot;
}

void TravelPassPopManager::ResetInstanceForTest() { Slot().reset(); }

void TravelPassPopManager::LoadAndCountAppOpen() { SetAppOpenCount(ReadSavedCount(kAppOpenCountKey) + 1); }

void TravelPassPopManager::SetAppOpenCount(int n) {
  appOpenCount_ = n;
  Prefs().SetInt(kAppOpenCountKey, n);
}

bool TravelPassPopManager::ShouldPop() const {
  // The comparisons are strict: 4 days, 2 purchases and 10 starts are the lowest values that pass.
  return FeatureAndStrategyManager::Instance().TotalOpenNum() > kMinOpenDays &&
         PlayerDataManager::Instance().Inventory().PayCount > kMinPayCount && appOpenCount_ > kMinAppOpens;
}

}  // namespace pf
