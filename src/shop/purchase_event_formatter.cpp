/*
 * Gathers the player's state from the progress, inventory and strategy managers into one
 * comma-joined line. Which level, fail count and default place go in depends on whether the map
 * scene is current.
 */
#include "shop/purchase_event_formatter.hpp"

#include "frame/scenes/level_manager.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {
constexpr int kInfiniteLivesShown = 99;
}

PurchaseEventFormatter& PurchaseEventFormatter::Instance() {
  static PurchaseEventFormatter instance;
  return instance;
}

std::string PurchaseEventFormatter::BuildPlayerState() {
  const int scene = LevelManager::Instance().CurrentScene();
  const bool onMap = scene == static_cast<int>(SceneId::Main);
  auto& progress = ProgressManager::Instance();
  auto& data = PlayerDataManager::Instance();
  auto& strategy = FeatureAndStrategyManager::Instance();
  const auto& inv = data.Inventory();
  auto& levelInPlay = Services().levelInPlay;
  // The hook may be unset; -1 then stands for no level in play.
  const int playing = levelInPlay ? levelInPlay() : -1;

  long long level = 0;
  if (onMap) level = progress.CurrentLevel();
  else if (playing >= 0) level = playing + 1;
  int fails = 0;
  if (!onMap && playing >= 0)
    if (const LevelInfo* info = progress.GetLevel(playing)) fails = info->failCount;
  std::string place = place_;
  // Only the local copy gets the default, so Place() still tells that no window set one.
  if (place.empty()) place = onMap ? "L" : "G";

  // The fields carry no names, so their order is the format. Nothing is escaped: a place
  // containing a comma would read as two fields.
  const std::string fields[] = {
      "001",
      std::to_string(FeatureUnlockConfig::Instance().group),
      std::to_string(level),
      std::to_string(inv.gold),
      std::to_string(data.IsInfiniteLifeRunning() ? kInfiniteLivesShown : inv.lives),
      std::to_string(Platform().AppOpen().AppOpenCount()),
      std::to_string(strategy.TotalOpenNum()),
      std::to_string(static_cast<long long>(strategy.DaysSinceFirstRun())),
      std::to_string(strategy.TodayPlayMinutes()),
      std::to_string(strategy.PassLevelsToday()),
      std::to_string(inv.PayCount),
      std::to_string(fails),
      place,
  };
  last_.clear();
  for (const auto& f : fields) {
    // An empty last_ marks the first field, which works because that field is never empty.
    if (!last_.empty()) last_ += ',';
    last_ += f;
  }
  return last_;
}

}  // namespace pf
