/*
 * Connects the two snowman managers and their windows to the rest of the game. RegisterSnowmen
 * hands out the windows and the link callbacks, and LoadSnowmanStates fills the managers before
 * the other calls use them. Level events then feed the managers, the map refresh opens and closes
 * the events, and the Check functions open a window when there is something to show.
 */
#include "events/snowman/snowman_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/snowman/snow_widgets.hpp"
#include "events/snowman/snowman_2021_manager.hpp"
#include "events/snowman/snowman_2021_window.hpp"
#include "events/snowman/snowman_activity_window.hpp"
#include "events/snowman/snowman_manager.hpp"
#include "frame/services/snowman_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {
namespace {

Snowman2021Manager& M21() { return Snowman2021Manager::Instance(); }
SnowmanManager& M19() { return SnowmanManager::Instance(); }

bool Open2021(std::function<void()> play, std::function<void()> close) {
  // The callback borrows `play` and `close` by reference and moves them out, so it has to run
  // before OpenWindow returns.
  return PanelHelper::Instance().OpenWindow(Snowman2021Window::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<Snowman2021Window>() : nullptr) win->Show(std::move(play), std::move(close));
  });
}

}  // namespace

void RegisterSnowmen() {
  PanelHelper::RegisterWindow(Snowman2021Window::kType, Snowman2021Window::Fill);
  PanelHelper::RegisterWindow(SnowmanActivityWindow::kType, SnowmanActivityWindow::Fill);
  PanelHelper::RegisterWindow(SnowBallCollectWindow::kType, SnowBallCollectWindow::Fill);
  SnowmanLinks& links = SnowmanEntry();
  links.buildVictoryPanel = [](Node& parent) { return CubeCollectWidget::Make(parent); };
  links.showVictoryPanel = [](Node& panel) {
    auto* w = panel.GetComponent<CubeCollectWidget>();
    // A panel without the widget counts as not shown.
    return w && w->ShowNow();
  };
  links.hideVictoryDetails = [] {
    if (CubeCollectWidget::Instance) CubeCollectWidget::Instance->HideDetails();
  };
  links.levelCubesAtStake = [](int& colour, int& count) {
    const Snowman2021Manager& m = M21();
    // Both outputs are written even when the result is false, so the caller must go by the result
    // and not by the count.
    colour = int(m.GetStageIconKind());
    count = m.PendingCollected;
    return m.IsValid == 1 && count > 0;
  };
  // The two counts are handled independently, and a count of 0 leaves that snowman as it is. The
  // snowMan2020 count belongs to the snowman kept by SnowmanManager. Each figure is refreshed only
  // if it exists.
  links.snowmanOrdered = [](int snowMan2020, int snowMan2021) {
    if (snowMan2021 > 0) {
      M21().MarkCompletedByOrder();
      if (SnowManWidget2021::Instance) SnowManWidget2021::Instance->Refresh();
    }
    if (snowMan2020 > 0) {
      M19().MarkCompletedByOrder();
      if (SnowmanFigure::Instance) SnowmanFigure::Instance->RefreshSnowMan();
    }
  };
}

void RegisterSnowmanVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::snowman_2021_ads_double, [] {
    // The reward reaches the window only while it is really on screen; an instance that is hidden
    // gets nothing.
    if (Snowman2021Window* w = Snowman2021Window::Instance; w && w->GetNode().ActiveInHierarchy()) w->OnAdsRewarded();
  });
}

void LoadSnowmanStates() {
  M19().LoadState();
  M21().LoadState();
}

void RefreshSnowman2021OnMap() {
  M21().CheckExpiry();
  M21().RefreshOpenState();
  M21().ResetDailyPopCount();
}

void RefreshSnowmanOnMap() {
  // Expiry goes first because RefreshOpenState opens only when IsValid is 0.
  M19().CheckExpiry();
  M19().RefreshOpenState();
}

bool CheckSnowman2021(std::function<void()> next, std::function<void()> finished) {
  // On this false neither callback runs, so the caller has to carry on with its chain itself.
  if (!M21().CanPopToday() && !M21().HasPrizeToClaim() && !M21().CanMoveToNextStage()) return false;
  M21().AddPopCount();
  // `finished` is called before `next`, so its work comes ahead of the chain's following step.
  return Open2021(nullptr, [next = std::move(next), finished = std::move(finished)] {
    if (M21().IsFinished() && finished) finished();
    if (next) next();
  });
}

bool CheckSnowman(std::function<void()> next) {
  if (!M19().HasPrizeToClaim() && !M19().CanPopToday()) return false;
  // Opening for a waiting prize uses up the day's pop-up as well.
  M19().AddPopCount();
  return PanelHelper::Instance().OpenWindow(SnowmanActivityWindow::kType, [&](Node* w) {
    // With no `play` the window shows Continue, and leaving it by Continue or Close runs `next`.
    if (auto* win = w ? w->GetComponent<SnowmanActivityWindow>() : nullptr) win->Show(nullptr, std::move(next));
  });
}

void OpenSnowman2021(std::function<void()> play, std::function<void()> close) { Open2021(std::move(play), std::move(close)); }

// Cubes counted in an earlier attempt must not add to the new level's count.
void OnSnowmanLevelStart() { M21().PendingCollected = 0; }

void OnSnowmanElement(EItemType type, EColorType colour, int x, int y) {
  // Other item types are ignored; each cube counts as one.
  if (type == EItemType::cube) M21().OnElementCollected(colour, 1, x, y);
}

void OnSnowmanFirstWin() {
  // One win moves both events: the level's cubes are committed for one, and a single step is added
  // for the other.
  M21().CommitLevelCollect();
  M19().AddProgress();
}

void AddSnowmenToHome(Node& homeScreen) {
  SnowmanSnowDecoration::Make(homeScreen);
  SnowmanFigure::Make(homeScreen);
  SnowManWidget2021::Make(homeScreen);
}

}  // namespace pf
