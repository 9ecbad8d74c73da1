/*
 * Ties the push-level runs and their notices to the game's shared tables and links. Start-up steps
 * load each manager's state, the map's refresh rows bring it up to date, and the entry checks
 * decide whether a window opens. Level results come back through the win, killed-level and
 * push-level links, which treat the two series runs alike by way of BothSeries. A check returns
 * false to let the chain pass it by; otherwise it hands the chain's next step to the window as a
 * callback.
 */
#include "app/boot/push_level_wiring.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/push_level/mother_day_push_lv_manager.hpp"
#include "events/push_level/mother_day_push_lv_windows.hpp"
#include "events/push_level/series_push_lv_manager.hpp"
#include "events/push_level/series_push_lv_windows.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/push_level_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/level_preview_window.hpp"
#include "map/map_refresh_table.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"

namespace pf {
namespace {

constexpr int kSeriesNoticeRow = 6, kSeriesRow = 50, kSeriesNewYearRow = 51;
constexpr int kSeriesStep = 25, kSeriesNewYearStep = 26, kSeriesNoticeStep = 35;
constexpr int kMotherDayNoticeRow = 11, kMotherDayRow = 12;
constexpr int kMotherDayStep = 14, kMotherDayNoticeStep = 15;

// Expiry is settled before the open state is worked out, and the daily reset comes last, so it
// acts on a run whose state is already current. Notices use RefreshNotice, which has no daily
// part.
void RefreshRun(EventWindowState& m) {
  m.CheckExpire();
  m.RefreshOpenState();
  m.ResetDailyIfNewDay();
}

void RefreshNotice(EventWindowState& m) {
  m.CheckExpire();
  m.RefreshOpenState();
}

// Takes a plain function pointer, so a step passed here must be a lambda without captures; it runs
// on the first series and then on the New Year one.
void BothSeries(void (*step)(SeriesPushLvRun&)) {
  step(SeriesPushLvManager::Instance());
  step(SeriesPushLvManager_NewYear_2023::Instance());
}

// The chain shows a run's window while its prize waits or once a day; after it the run may open
// the next day's window.
bool CheckSeries(const SeriesTheme& theme, EntryPopupChain::Next next) {
  SeriesPushLvRun& m = theme.manager();
  // A waiting prize overrides the daily limit: with a prize the window opens even if CanPopToday
  // is false, and without one that limit decides.
  if (!m.HasPrizeToClaim() && !m.CanPopToday()) return false;
  m.IncPopCount();
  // The chain's next step runs before the state is refreshed. The run is captured by reference and
  // used when the window calls back, so it has to outlive the window.
  auto close = [next = std::move(next), &m] {
    if (next) next();
    m.RefreshOpenState();
  };
  // The lambda refers to this function's locals, so it relies on OpenWindow running it before it
  // returns. The null check covers a window that was not made.
  return PanelHelper::Instance().OpenWindow(theme.type, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<SeriesPushLvWindow>() : nullptr) win->SetCallbacks(nullptr, close);
  });
}

bool CheckNotice(EventWindowState& m, const char* type, EntryPopupChain::Next next) {
  // A notice has no prize to wait for, so the daily limit alone decides.
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  return PanelHelper::Instance().OpenWindow(type, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<PushLvNoticeWindow>() : nullptr) win->SetCallback(std::move(next));
  });
}

// The track shows while a step waits to be claimed, else once a day.
bool CheckMotherDay(EntryPopupChain::Next next) {
  MotherDayPushLvManager& m = MotherDayPushLvManager::Instance();
  // Same rule as for the series: a prize to claim opens the track regardless of the day's count.
  if (!m.HasPrizeToClaim() && !m.CanPopToday()) return false;
  m.IncPopCount();
  return PanelHelper::Instance().OpenWindow(MotherDayPushLvWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<MotherDayPushLvWindow>() : nullptr) win->SetCallbacks(nullptr, std::move(next));
  });
}

void RegisterMotherDay() {
  RegisterMotherDayPushLvWindows();
  StartupSteps::Add("MotherDayPushLvNoticeManager.LoadState", [] { MotherDayPushLvNoticeManager::Instance().LoadState(); });
  StartupSteps::Add("MotherDayPushLvManager.LoadState", [] { MotherDayPushLvManager::Instance().LoadState(); });
  StartupSteps::Add("MotherDayPushLvVideo", [] { RegisterMotherDayPushLvVideo(Platform().Dispatch()); });
  MapRefreshTable::Fill(kMotherDayNoticeRow, [] { RefreshNotice(MotherDayPushLvNoticeManager::Instance()); });
  MapRefreshTable::Fill(kMotherDayRow, [] { RefreshRun(MotherDayPushLvManager::Instance()); });
  EntryPopupChain::SetCheck(kMotherDayStep, CheckMotherDay);
  EntryPopupChain::SetCheck(kMotherDayNoticeStep, [](EntryPopupChain::Next next) {
    return CheckNotice(MotherDayPushLvNoticeManager::Instance(), MotherDayPushLvNoticeWindow::kType, std::move(next));
  });
}

void RegisterSeries() {
  RegisterSeriesPushLvWindows([](float alpha) { LevelPreviewWindow::FadeBlack(alpha); });
  StartupSteps::Add("SeriesPushLvNoticeManager.LoadState", [] { SeriesPushLvNoticeManager::Instance().LoadState(); });
  StartupSteps::Add("SeriesPushLvManager.LoadState", [] { SeriesPushLvManager::Instance().LoadState(); });
  StartupSteps::Add("SeriesPushLvManager_NewYear_2023.LoadState",
                    [] { SeriesPushLvManager_NewYear_2023::Instance().LoadState(); });
  MapRefreshTable::Fill(kSeriesNoticeRow, [] { RefreshNotice(SeriesPushLvNoticeManager::Instance()); });
  MapRefreshTable::Fill(kSeriesRow, [] { RefreshRun(SeriesPushLvManager::Instance()); });
  MapRefreshTable::Fill(kSeriesNewYearRow, [] { RefreshRun(SeriesPushLvManager_NewYear_2023::Instance()); });
  EntryPopupChain::SetCheck(kSeriesStep,
                            [](EntryPopupChain::Next next) { return CheckSeries(ChristmasSeriesTheme(), std::move(next)); });
  EntryPopupChain::SetCheck(kSeriesNewYearStep,
                            [](EntryPopupChain::Next next) { return CheckSeries(NewYearSeriesTheme(), std::move(next)); });
  EntryPopupChain::SetCheck(kSeriesNoticeStep, [](EntryPopupChain::Next next) {
    return CheckNotice(SeriesPushLvNoticeManager::Instance(), SeriesPushLvNoticeWindow::kType, std::move(next));
  });
  // Only a first win of the next map level counts: the copy and thief levels never raise it.
  WinLinks().onFirstWin.push_back([](int, int) { BothSeries([](SeriesPushLvRun& m) { m.AddWinProgress(); }); });
  // A run stopped inside a level counts as lost; the runs load their own state first, as the
  // player's state loads before them.
  Services().resetsAfterKilledLevel.push_back([] {
    BothSeries([](SeriesPushLvRun& m) {
      m.LoadState();
      m.ResetIfUnfinished();
    });
  });
  PushLevelLinks& links = PushLevelEntry();
  links.resetUnfinishedSeries = [] { BothSeries([](SeriesPushLvRun& m) { m.ResetIfUnfinished(); }); };
  // Gives the wins a player would lose: a run with Progress 4 at stake returns 4, and the same run
  // with nothing at stake returns 0. The cast gives both branches the common base type, without
  // which the conditional would not compile.
  links.seriesWinsAtStake = [](bool newYear) {
    const SeriesPushLvRun& m = newYear ? static_cast<const SeriesPushLvRun&>(SeriesPushLvManager_NewYear_2023::Instance())
                                       : SeriesPushLvManager::Instance();
    return m.HasProgressAtStake() ? m.Progress : 0;
  };
  links.addSeriesProgress = [] {
    BothSeries([](SeriesPushLvRun& m) {
      // A run that is not valid gains nothing here, so with only the New Year run open the call
      // moves that one alone.
      if (m.isValid == 1) m.AddProgress();
    });
  };
  HomeEntryLinks& entries = EntryLinks();
  // The home entries read the runs live on each call, so they show the state left by the latest
  // refresh.
  entries.seriesPushLvValid = [] { return SeriesPushLvManager::Instance().isValid == 1; };
  entries.seriesPushLvSecondsLeft = [] { return SeriesPushLvManager::Instance().GetLeftSeconds(); };
  entries.seriesPushLvNewYearValid = [] { return SeriesPushLvManager_NewYear_2023::Instance().isValid == 1; };
  entries.seriesPushLvNewYearSecondsLeft = [] { return SeriesPushLvManager_NewYear_2023::Instance().GetLeftSeconds(); };
}

}  // namespace

void RegisterPushLevelEvents() {
  RegisterSeries();
  RegisterMotherDay();
}

}  // namespace pf
