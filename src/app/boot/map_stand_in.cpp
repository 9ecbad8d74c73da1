#include "app/boot/map_stand_in.hpp"

#include <algorithm>

#include "app/boot/gameplay_scene.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
#include "level_ui/free_booster_before_window.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/progress_manager.hpp"
#include "player/reward_item.hpp"

namespace pf {
namespace {

// Win-streak bombs come out of the streak box at the start of the player's current level.
void AddStreakBombs(int level) {
  if (level != ProgressManager::Instance().CurrentLevel()) return;
  const int bombs = std::min(FeatureAndStrategyManager::Instance().WinStreak(), 3);
  for (int i = 0; i < bombs; ++i)
    GamePlay::mGameStatus.chosenBoosters.push_back({int(ItemKind::prop_RandomPosBomb), true, true});
}

}  // namespace

void PlayMapLevelWithoutPreview() {
  auto& progress = ProgressManager::Instance();
  if (!progress.HasMoreLevels() || LevelManager::Instance().Switching()) return;
  GamePlay::mLevelInfo = GameplayScene::MapLevelInfo(progress.CurrentLevel());
  GamePlay::mGameStatus.chosenBoosters.clear();
  GamePlay::mGameStatus.startExtraMoves = 0;
  AddStreakBombs(progress.CurrentLevel());
  PlayWithFreeBoosterOffer([] {
    LevelManager::Instance().LoadScene(static_cast<int>(SceneId::Main), static_cast<int>(SceneId::GamePlay));
  });
}

}  // namespace pf
