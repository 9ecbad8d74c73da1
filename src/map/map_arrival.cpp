#include "map/map_arrival.hpp"

#include "frame/services/anniversary_links.hpp"
#include "frame/services/competition_links.hpp"

#include <memory>

#include "board/core/game_play.hpp"
#include "engine/motion/task.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/thief_links.hpp"
#include "map/first_enter_map_manager.hpp"
#include "map/long_map.hpp"
#include "map/main_window.hpp"
#include "map/map_scene_controller.hpp"
#include "map/map_treasure_box.hpp"
#include "map/star_collect_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/scene/node.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

using Next = std::function<void()>;

// A map call that reports its end through a callback, as a wait. A map that goes, or a callback
// that never comes (a tween killed on the way), ends the wait too: the arrival never holds the
// map blocked.
constexpr int kMapCallFrames = 60 * 30;

Wait MapCall(const std::function<void(LongMap&, Next)>& call) {
  auto done = std::make_shared<bool>(false);
  if (LongMap* map = LongMap::Instance) call(*map, [done] { *done = true; });
  return Until([done, frames = 0]() mutable { return *done || !LongMap::Instance || ++frames > kMapCallFrames; });
}

// A step of the thief chase, which may wait on a window the player closes: it ends when the
// step reports or the map goes, never on a frame count.
Wait ThiefCall(const std::function<void(const ThiefMapOps&, Next)>& step) {
  auto done = std::make_shared<bool>(false);
  if (LongMap* map = LongMap::Instance; map && step) step(map->ThiefOps(), [done] { *done = true; });
  else *done = true;
  return Until([done] { return *done || !LongMap::Instance; });
}

// The pass stars of the last level fly to the home screen's pass button; the wait ends when the
// flight has closed (or, as for a map call, when the map goes or the flight never reports).
Wait FlyPassStars(int stars) {
  auto landed = std::make_shared<bool>(false);
  PanelHelper::Instance().OpenWindow(StarCollectWindow::kType, [stars, landed](Node* w) {
    if (auto* flight = w ? w->GetComponent<StarCollectWindow>() : nullptr) flight->SetUp(stars, [landed] { *landed = true; });
    else *landed = true;
  });
  return Until([landed, frames = 0]() mutable { return *landed || !LongMap::Instance || ++frames > kMapCallFrames; });
}

// A flight of the day's task or the keys into its home button, as a wait; one with nothing to
// fly is over at once. Built outside the arrival's coroutine: built in a loop inside it, the
// wait's condition was freed while the scheduler still held it.
Wait FlyHome(const std::function<bool(Next)>& fly) {
  auto landed = std::make_shared<bool>(false);
  if (!fly || !fly([landed] { *landed = true; })) *landed = true;
  return Until([landed, frames = 0]() mutable { return *landed || !LongMap::Instance || ++frames > kMapCallFrames; });
}

// The first entry's tour: the map waits, scrolls down to the first level, pops the first points
// in, scrolls to the level reached and shows the avatar.
Task Introduce() {
  const int to = GamePlay::mGameStatus.mapToLevel;
  co_await MapCall([](LongMap& m, Next done) { m.MoveToPoint_Tween(0, MapArrival::kIntroDelay, std::move(done)); });
  co_await MapCall([](LongMap& m, Next done) { m.ShowLvPoint(std::move(done)); });
  co_await MapCall([to](LongMap& m, Next done) { m.MoveToPoint_Tween(to, 0, std::move(done)); });
  if (LongMap* map = LongMap::Instance) {
    map->ShowAinIcon();
    map->SetHomingLocked(false);
  }
}

Task Arrive(Next next) {
  GameStatus& status = GamePlay::mGameStatus;
  FirstEnterMapManager& first = FirstEnterMapManager::Instance();
  const bool map = LongMap::Instance != nullptr;
  if (!first.GetHasEnter()) {
    // A brand-new player: the tour, and the first level's preview once the pop-ups are done.
    first.MarkEntered();
    status.playNextOnMap = true;
    if (LongMap* m = LongMap::Instance) m->SetHomingLocked(true);
    if (map) co_await Introduce();
  }
  // Stars the last level won for the pass fly to its button; below the pass's level they wait.
  if (map) {
    co_await NextFrame();
    const int stars = status.passStarsGained;
    if (stars > 0 && ProgressManager::Instance().CurrentLevel() >= FeatureUnlockConfig::Instance().FeatureUnlockLevels.SeasonPass &&
        PanelHelper::HasTemplate(StarCollectWindow::kType)) {
      co_await FlyPassStars(stars);
      status.passStarsGained = 0;
    } else {
      co_await Seconds(MapArrival::kStarPause);
    }
  }
  // A bonus level won: its box jumps off its point, which shows its level again.
  if (LongMap::TreasureToOpen >= 0) {
    const int opened = LongMap::TreasureToOpen;
    if (map) co_await MapCall([opened](LongMap& m, Next done) {
      if (BoxDropDown* box = m.GetTreasureBox(opened)) box->JumpUp(std::move(done));
      else done();
    });
    LongMap::TreasureToOpen = -1;
    if (LongMap* m = LongMap::Instance) m->BindVisibleBlocks();
  }
  // What the last level added to the day's task, then a key, flies into its home button; a
  // stage with nothing to fly passes at once.
  if (map) co_await FlyHome(DailyEvents().flyEveryDay);
  if (map) co_await FlyHome(DailyEvents().flyKeys);
  // The bells won since the last visit fly into the collect button.
  if (map) co_await FlyHome(CompetitionEntries().flyCollect);
  // The anniversary cubes of the last won level fly into its target.
  if (map) co_await FlyHome(AnniversaryEntry().flyCollect);
  // A new thief chase starts, and the thief takes its place or runs on.
  if (map) co_await ThiefCall(ThiefEntry().arrivalRun);
  // The avatar's walk, then the map settles on the level reached.
  const bool walked = status.mapFromLevel < status.mapToLevel;
  if (map) co_await MapCall([](LongMap& m, Next done) { m.MoveAinIcon(std::move(done)); });
  // A caught thief's window, once the avatar stands on its level.
  if (map) co_await ThiefCall(ThiefEntry().arrivalCatch);
  status.mapFromLevel = status.mapToLevel;
  if (MainWindow* home = MainWindow::Instance) home->RefreshAll();
  if (LongMap* m = LongMap::Instance) m->BindVisibleBlocks();
  // Walked up to a level with a chest still to open: a box drops onto it.
  if (map && walked) co_await MapCall([to = status.mapToLevel](LongMap& m, Next done) {
    if (BoxDropDown* box = m.GetTreasureBox(to)) box->StartBoxDrop(std::move(done));
    else done();
  });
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
  // Back from a won bonus level: its box stays on the map until the arrival opens it.
  const auto& played = GamePlay::mLevelInfo;
  LongMap::TreasureToOpen = -1;
  if (played && played->kind == LevelKind::gold_level)
    if (auto gold = GoldLevelAt(played->levelIndex); gold && gold->stars > 0) LongMap::TreasureToOpen = played->levelIndex;
}

void MapArrival::Register() {
  LongMap::FirstEntryPending = [] { return !FirstEnterMapManager::Instance().GetHasEnter(); };
}

bool MapArrival::Run(std::function<void()> next) {
  TravelgramLoaded* map = TravelgramLoaded::Current();
  if (!map) return false;
  Tasks().Start(map, Arrive(std::move(next)));
  return true;
}

}  // namespace pf
