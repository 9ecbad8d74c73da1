/*
 * Settles the player's A/B group and the level folder that follows from it. Load picks the group
 * and passes it to SetGroup, which saves it, reports it, rebuilds the unlock table and notifies
 * ProgressManager last, when the new folder is already set.
 */
#include "player/feature_unlock_config.hpp"

#include <memory>

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr const char* kGroupKey = "zvk_KeyGroup_FeatureUnlockConfig";
constexpr int kEveryDayTaskAfterInit = 30;

std::unique_ptr<FeatureUnlockConfig>& Slot() {
  static std::unique_ptr<FeatureUnlockConfig> instance;
  return instance;
}

}  // namespace

FeatureUnlockConfig& FeatureUnlockConfig::Instance() {
  if (!Slot()) Slot() = std::make_unique<FeatureUnlockConfig>();
  return *Slot();
}

void FeatureUnlockConfig::ResetInstanceForTest() { Slot().reset(); }

void FeatureUnlockConfig::Load() {
  int g = 0;
  if (auto& ask = Services().getAbTestConfigType) g = ask();
  // Any answer but 1 or 2 falls back to the saved group, or to 1 when none is saved.
  if (g != 1 && g != 2) g = Prefs().GetInt(kGroupKey, 1);
  SetGroup(g == 2 ? 2 : 1);
}

void FeatureUnlockConfig::SetGroup(int g) {
  group = g;
  Prefs().SetInt(kGroupKey, g);
  if (auto& f = Services().setAbTestConfigType) f(g);
  // The table is rebuilt from defaults; only the every-day task differs before initialisation.
  FeatureUnlockLevels = {};
  FeatureUnlockLevels.EveryDayTask = kEveryDayTaskAfterInit;
  levelFolder_ = g == 2 ? "LevelData_B/" : "LevelData/";
  ProgressManager::Instance().LevelFolderChanged();
}

// In group 2, index 449 gives "LevelData_B/" and index 450 gives "LevelData/".
std::string FeatureUnlockConfig::LevelFolderFor(int levelIndex) const {
  return levelIndex < kGroupLevelLimit ? levelFolder_ : std::string("LevelData/");
}

bool FeatureUnlockConfig::IsUnlocked(int unlockLevel) { return ProgressManager::Instance().CurrentLevel() >= unlockLevel; }

}  // namespace pf
