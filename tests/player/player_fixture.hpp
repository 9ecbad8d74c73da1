#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "player/push_level_manager.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/player_state_json.hpp"
#include "player/progress_manager.hpp"
#include "player/recording_player_services.hpp"
#include "player/user_region.hpp"
#include "popfall_paths.hpp"

namespace pf {

// A process of the game as far as the player state goes: one store that outlives restarts,
// a hand-set clock and recorded outward calls.
class PlayerFixture : public ::testing::Test {
 protected:
  static constexpr double kStart = 1767225600;  // 2026-01-01T00:00:00Z

  void SetUp() override {
    Log::SetMinimumLevel(LogLevel::Error);
    store = MakeMemoryPreferences();
    SetPrefs(store);
    clock = std::make_shared<ManualWallClock>(kStart);
    SetWall(clock);
    SetDataDir(POPFALL_SOURCE_DIR "/data");
    Restart();
  }

  void TearDown() override {
    DropInstances();
    ResetServices();
    UserRegion::ResetForTest();
    SetWall(nullptr);
    SetPrefs(nullptr);
  }

  static void DropInstances() {
    PlayerDataManager::ResetInstanceForTest();
    FeatureAndStrategyManager::ResetInstanceForTest();
    FeatureUnlockConfig::ResetInstanceForTest();
    ProgressManager::ResetInstanceForTest();
    PushLevelManager::ResetInstanceForTest();
  }

  // Kill the process and start again on the same saves, loading in start-up order. Calls made
  // during the loads stay recorded.
  void Restart() {
    DropInstances();
    ResetServices();
    services.Clear();
    services.Install();
    ProgressManager::Instance().Load();
    FeatureUnlockConfig::Instance().Load();
    FeatureAndStrategyManager::Instance().Load();
    PlayerDataManager::Instance().Load();
  }

  PlayerDataManager& Data() { return PlayerDataManager::Instance(); }
  ProgressManager& Progress() { return ProgressManager::Instance(); }
  FeatureAndStrategyManager& Strategy() { return FeatureAndStrategyManager::Instance(); }

  std::shared_ptr<PreferencesStore> store;
  std::shared_ptr<ManualWallClock> clock;
  RecordingPlayerServices services;
};

}  // namespace pf
