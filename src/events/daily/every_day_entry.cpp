/*
 * Fills the link tables through which other screens reach the day task, and passes game reports on
 * to EveryDayActivityManager, which holds the progress. During a level the counts go one way:
 * OnEveryDayLevelStart clears them, the board and bonus reports add to them, and
 * OnEveryDayFirstWin commits them. FlyProgress later shows what was committed but not yet seen.
 * The Check and fly functions answer false when nothing opened, and then the caller has to carry
 * on by itself.
 */
#include "events/daily/every_day_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/daily/every_day_activity_manager.hpp"
#include "events/daily/every_day_activity_window.hpp"
#include "events/daily/every_day_collect_window.hpp"
#include "events/daily/every_day_progress_widget.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {
namespace {

EveryDayActivityManager& M() { return EveryDayActivityManager::Instance(); }

// Both callbacks are captured by reference and moved into the window, so the lambda has to run
// before PanelHelper's OpenWindow returns.
bool OpenWindow(std::function<void()> play, std::function<void()> cont) {
  return PanelHelper::Instance().OpenWindow(EveryDayActivityWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<EveryDayActivityWindow>() : nullptr) win->SetCallbacks(std::move(play), std::move(cont));
  });
}

void RefreshBar(bool animate) {
  if (const auto& bar = DailyEvents().refreshEveryDayBar) bar(animate);
}

void HomeButton() {
  if (M().GetSecondsLeft() <= 0) return;
  OpenWindow([] {
    if (const auto& play = DailyEvents().playCurrentLevel) play();
  }, nullptr);
}

// Returns true only when the flight has taken over `done`. On false `done` is not run here.
bool FlyProgress(std::function<void()> done) {
  // The bar is redrawn without animation first, before the flight brings the new amount.
  RefreshBar(false);
  EveryDayTaskKind kind = EveryDayTaskKind::autoMax;
  int delta = 0;
  if (!M().GetUnshownProgress(kind, delta)) return false;
  // Without a template nothing can fly, so the progress counts as shown at once. The same happens
  // below when the window gives no flight component.
  if (!PanelHelper::HasTemplate(EveryDayCollectWindow::kType)) {
    M().MarkProgressShown();
    return false;
  }
  bool opened = false;
  PanelHelper::Instance().OpenWindow(EveryDayCollectWindow::kType, [&](Node* w) {
    if (auto* flight = w ? w->GetComponent<EveryDayCollectWindow>() : nullptr) {
      opened = true;
      flight->Play(kind, delta, std::move(done));
    }
  });
  if (!opened) M().MarkProgressShown();
  return opened;
}

}  // namespace

void RegisterEveryDayActivity() {
  PanelHelper::RegisterWindow(EveryDayActivityWindow::kType, EveryDayActivityWindow::Fill);
  PanelHelper::RegisterWindow(EveryDayCollectWindow::kType, EveryDayCollectWindow::Fill);
  DailyEventLinks& links = DailyEvents();
  links.everyDayButton = [] { HomeButton(); };
  links.flyEveryDay = [](DailyEventLinks::Done done) { return FlyProgress(std::move(done)); };
  links.buildVictoryPanel = [](Node& parent) { return EveryDayProgressWidget::Make(parent); };
  links.showVictoryPanel = [](Node& panel) {
    const bool on = M().GetSecondsLeft() >= 1;
    panel.SetActive(on);
    if (auto* w = on ? panel.GetComponent<EveryDayProgressWidget>() : nullptr) w->ShowNow();
    return on;
  };
  // The kind crosses this link as a plain int. It is written even when the answer is false, so
  // callers must test the result before using it.
  links.levelCountAtStake = [](int& kind, int& count) {
    EveryDayTaskKind k = EveryDayTaskKind::autoMax;
    const bool atStake = M().GetLevelCount(k, count);
    kind = int(k);
    return atStake;
  };
  HomeEntryLinks& home = EntryLinks();
  home.everyDaySecondsLeft = [] { return M().GetSecondsLeft(); };
  home.everyDayTaskKind = [] {
    const EveryDayTask* task = M().GetCurrentTask();
    // -1 stands for no current task, because 0 can be a real kind.
    return task ? int(task->Kind) : -1;
  };
}

void RegisterEveryDayVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::everyDayActivityAds, [] {
    // Paid only to the offer still on screen; the window itself pays once per watched offer.
    EveryDayActivityWindow* w = EveryDayActivityWindow::Current;
    if (w && w->GetNode().ActiveInHierarchy()) w->Ads_CallBack();
  });
}

void RefreshEveryDayOnMap() {
  M().ExpireIfDone();
  M().RefreshDay();
}

bool CheckEveryDayActivity(std::function<void()> next) {
  if (!M().HasPrizeToClaim()) return false;
  return OpenWindow(nullptr, [next = std::move(next)] {
    // The map chain goes on first; the day and the bar are refreshed after it.
    if (next) next();
    M().RefreshDay();
    RefreshBar(false);
  });
}

void OnEveryDayBoardReport(std::string_view name, int column, int row) {
  const EveryDayTaskKind kind = EveryDayKindFromName(name);
  // autoMax means the name matches no task kind, and such reports are dropped.
  if (kind != EveryDayTaskKind::autoMax) M().OnElementCollected(kind, 1, column, row);
}

void OnEveryDayBonusStart(int movesLeft) {
  // All moves left go in as one report, so 12 moves add 12. They belong to no cell, hence 0, 0.
  if (movesLeft > 0) M().OnElementCollected(EveryDayTaskKind::movesCount, movesLeft, 0, 0);
}

void OnEveryDayLevelStart() { M().ClearLevelCounters(); }

void OnEveryDayFirstWin(int stars) {
  // Has to come before CommitLevelProgress, so that the star count goes in with the level's other
  // counts.
  if (stars >= 3) M().OnElementCollected(EveryDayTaskKind::getStar_3, 1, 0, 0);
  M().CommitLevelProgress();
  EveryDayProgressWidget* w = EveryDayProgressWidget::Current;
  // The victory screen is still opening here: its panel is switched on, not yet live.
  if (w && w->GetNode().ActiveSelf()) w->RefreshAfterDelay();
}

}  // namespace pf
