#include "map/map_arrival.hpp"

#include "board/core/game_play.hpp"
#include "engine/motion/task.hpp"
#include "map/first_enter_map_manager.hpp"
#include "map/main_window.hpp"
#include "map/map_scene_controller.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

using Next = std::function<void()>;

// The level map the arrival animates, when the scene has one.
bool MapOnScreen() { return false; }

Task Arrive(Next next) {
  GameStatus& status = GamePlay::mGameStatus;
  FirstEnterMapManager& first = FirstEnterMapManager::Instance();
  const bool map = MapOnScreen();
  if (!first.GetHasEnter()) {
    // A brand-new player: the tour, and the first level's preview once the pop-ups are done.
    first.MarkEntered();
    status.playNextOnMap = true;
  }
  // Stars won still to fly to the pass button: no flight window in the game, so they wait.
  if (map) {
    co_await NextFrame();
    co_await Seconds(MapArrival::kStarPause);
  }
  // The day's task, keys, collect items and the thief have no features in the game yet.
  // The avatar's walk, then the map settles on the level reached.
  status.mapFromLevel = status.mapToLevel;
  if (MainWindow* home = MainWindow::Instance) home->RefreshAll();
  if (map) co_await Seconds(MapArrival::kEndPause);
  if (next) next();
}

}  // namespace

void MapArrival::SettleLevels() {
  GameStatus& status = GamePlay::mGameStatus;
  const int current = ProgressManager::Instance().CurrentLevel();
  const bool advanced = GamePlay::mLevelInfo && GamePlay::mLevelInfo->kind == LevelKind::normal &&
                        status.progressBefore < status.progressAfter && current > status.mapFromLevel;
  if (advanced) status.mapToLevel = current;
  else status.mapFromLevel = status.mapToLevel = current;
}

bool MapArrival::Run(std::function<void()> next) {
  TravelgramLoaded* map = TravelgramLoaded::Current();
  if (!map) return false;
  Tasks().Start(map, Arrive(std::move(next)));
  return true;
}

}  // namespace pf
