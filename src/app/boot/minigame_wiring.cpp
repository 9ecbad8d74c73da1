/*
 * Gives the mini-game its access to the level screens and adds its daily reset to the map's
 * refresh. The links look up the current scene or window at each call, and those that need one
 * answer false or do nothing when it is absent.
 */
#include "app/boot/minigame_wiring.hpp"

#include <optional>

#include "app/boot/gameplay_scene.hpp"
#include "frame/services/minigame_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/mission_target_window.hpp"
#include "level_ui/time_limited_level_gaming_window.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "level_ui/victory_window.hpp"
#include "map/map_refresh_table.hpp"
#include "minigame/small_game_entry.hpp"
#include "minigame/small_game_manager.hpp"

namespace pf {
namespace {
constexpr int kResetRow = 42;  // "SmallGameManager.ResetDailyIfNewDay"
}

void RegisterMiniGameFeature() {
  RegisterSmallGame();
  MiniGameLinks& l = MiniGameEntry();
  // Hands out a copy, so the caller holds no pointer into the manager's levels; a position without
  // a level gives an empty optional.
  l.timedLevel = [](int position) -> std::optional<LevelInfo> {
    const LevelInfo* level = TimeLimitedLevelManager::Instance().GetLevel(position);
    return level ? std::optional<LevelInfo>(*level) : std::nullopt;
  };
  l.startInPlace = [](const LevelInfo& info, bool fadeInGoals) {
    GameplayScene* scene = GameplayScene::Current();
    if (!scene) return false;
    // Set ahead of StartInPlace, so the flag already holds while the level starts.
    if (fadeInGoals) MissionTargetWindow::mFadeIn = true;
    const bool started = scene->StartInPlace(info);
    // The HUD's texts are applied again only after a start that succeeded with fading goals.
    if (started && fadeInGoals)
      if (GameWindow* hud = GameWindow::Instance()) hud->ApplyTexts();
    return started;
  };
  l.restartTimedClock = [] {
    if (TimeLimitedLevelGamingWindow* w = TimeLimitedLevelGamingWindow::Instance()) w->Restart();
  };
  l.victoryShown = [] {
    const VictoryWindow* v = VictoryWindow::Instance();
    return v && v->Shown();
  };
  l.hideVictory = [] { PanelHelper::Instance().HideWindow(VictoryWindow::kType); };
  MapRefreshTable::Fill(kResetRow, [] { SmallGameManager::Instance().ResetDailyIfNewDay(); });
}

}  // namespace pf
