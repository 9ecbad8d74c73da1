/*
 * Measures saving one inventory change and loading the whole player state. The managers are
 * process-wide instances over one preferences store, so each benchmark first swaps in an empty
 * store and rebuilds them, and drops them at the end. Dropping the managers leaves the store in
 * place, which lets the load benchmark read the same filled store again and again.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace {

// Progress is loaded first and player data last; DropPlayerState goes through them in the opposite
// order.
void LoadPlayerState() {
  pf::ProgressManager::Instance().Load();
  pf::FeatureUnlockConfig::Instance().Load();
  pf::FeatureAndStrategyManager::Instance().Load();
  pf::PlayerDataManager::Instance().Load();
}

void DropPlayerState() {
  pf::PlayerDataManager::ResetInstanceForTest();
  pf::FeatureAndStrategyManager::ResetInstanceForTest();
  pf::FeatureUnlockConfig::ResetInstanceForTest();
  pf::ProgressManager::ResetInstanceForTest();
}

// An empty store at a fixed time, and every manager loaded from it.
void FreshPlayerState() {
  pf::Log::SetMinimumLevel(pf::LogLevel::Error);
  pf::SetPrefs(pf::MakeMemoryPreferences());
  // A fixed time keeps loads that depend on the clock the same on every run.
  pf::SetWall(std::make_shared<pf::ManualWallClock>(1767225600));
  pf::ResetServices();
  DropPlayerState();
  LoadPlayerState();
}

// Target: under 0.2 ms for one inventory change with all its keys.
void BM_PlayerSaveInventory(benchmark::State& state) {
  FreshPlayerState();
  auto& data = pf::PlayerDataManager::Instance();
  int gold = 0;
  for (auto _ : state) {
    auto inv = data.Inventory();
    // The amount differs on each pass, so every SetInventory carries a real change.
    inv.SetGold(++gold);
    data.SetInventory(inv);
  }
  DropPlayerState();
}
BENCHMARK(BM_PlayerSaveInventory);

// Target: under 5 ms to load every player-state manager from a full store.
void BM_PlayerLoadFullStore(benchmark::State& state) {
  FreshPlayerState();
  auto& progress = pf::ProgressManager::Instance();
  // Gives every level its own record: index 7 gets 3 stars, a best score of 10007 and one failure.
  for (int i = 0; i < pf::ProgressManager::kLevelCount; ++i) {
    progress.SetStars(i, 3);
    progress.RaiseBestScore(i, 10000 + i);
    progress.AddFailCount(i);
  }
  pf::PlayerDataManager::Instance().SetInventory(pf::PlayerDataManager::Instance().Inventory());
  for (auto _ : state) {
    // The drop is inside the timed loop, so its cost is part of the figure; without it the
    // managers would still hold their loaded state.
    DropPlayerState();
    LoadPlayerState();
    benchmark::DoNotOptimize(pf::ProgressManager::Instance().CurrentLevel());
  }
  DropPlayerState();
}
BENCHMARK(BM_PlayerLoadFullStore)->Unit(benchmark::kMillisecond);

}  // namespace
