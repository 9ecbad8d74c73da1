/*
 * Decides from login days, money paid and a saved counter or level whether a pack offer is due.
 * The checks only read; a due offer stays due until the caller writes the counter or level back
 * through the setters.
 */
#include "shop/pack_pop_managers.hpp"

#include "engine/preferences.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr int kLevelsBetweenPops = 9;  // "more than 9 levels since the last pop"

int LoginDays() { return FeatureAndStrategyManager::Instance().GetTotalLoginDays(); }
double Paid() { return PlayerDataManager::Instance().Inventory().UserTotalCash; }
int LevelIndex() { return ProgressManager::Instance().CurrentLevel(); }

}  // namespace

void TimeLimitPackPopManager::CountAppOpen() { SetAppOpenCount(AppOpenCount() + 1); }
int TimeLimitPackPopManager::AppOpenCount() { return Prefs().GetInt(kKey, 0); }
void TimeLimitPackPopManager::SetAppOpenCount(int count) { Prefs().SetInt(kKey, count); }
bool TimeLimitPackPopManager::ShouldPop() {
  return LoginDays() > 1 && PlayerDataManager::Instance().IsNonPayer() && AppOpenCount() > 4;
}

void AdvancedPackPopManager::CountAppOpen() { SetAppOpenCount(AppOpenCount() + 1); }
int AdvancedPackPopManager::AppOpenCount() { return Prefs().GetInt(kKey, 0); }
void AdvancedPackPopManager::SetAppOpenCount(int count) { Prefs().SetInt(kKey, count); }
// Both bounds are exclusive, so a total of exactly 5 belongs to ShopPackPopManager and the two
// never offer at the same total.
bool AdvancedPackPopManager::ShouldPop() { return LoginDays() > 3 && Paid() > 3 && Paid() < 5 && AppOpenCount() > 9; }

int ShopPackPopManager::ChoosePack() {
  // After a pop at level 20, level 29 is still refused (9) and level 30 passes (10). With nothing
  // saved the last pop counts as level 0.
  if (LoginDays() <= 3 || LevelIndex() - Prefs().GetInt(kKey, 0) <= kLevelsBetweenPops || Paid() < 5) return 0;
  const double paid = Paid();
  // Each upper bound belongs to the next pack: 9.99 gives 9, 10 gives 10, 60 gives 12.
  if (paid < 10) return 9;
  if (paid < 20) return 10;
  if (paid < 60) return 11;
  return 12;
}
void ShopPackPopManager::SetLastLevel(int levelIndex) { Prefs().SetInt(kKey, levelIndex); }

}  // namespace pf
