/*
 * Connects the day task and the key activity to start-up, the map refresh, the pop-up chain, the
 * first-win list and the links of the home screen. Start-up steps load the saved state, and the
 * map rows and chain steps then work from the two managers. The link callbacks look up the main
 * window on each call, so they may be called while it does not exist.
 */
#include "app/boot/daily_event_wiring.hpp"

#include "events/daily/every_day_activity_manager.hpp"
#include "events/daily/every_day_entry.hpp"
#include "events/key/key_activity_entry.hpp"
#include "events/key/key_activity_manager.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/win_features.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {
constexpr int kEveryDayRefreshRow = 28;
constexpr int kEveryDayStep = 22;
constexpr int kKeyRefreshRow = 29;
constexpr int kKeyStep = 23;
}  // namespace

void RegisterDailyEvents() {
  RegisterEveryDayActivity();
  StartupSteps::Add("EveryDayActivityManager.LoadState", [] { EveryDayActivityManager::Instance().LoadState(); });
  // The platform is asked for its dispatch when the start-up step runs, not at registration.
  StartupSteps::Add("EveryDayActivityVideo", [] { RegisterEveryDayVideo(Platform().Dispatch()); });
  MapRefreshTable::Fill(kEveryDayRefreshRow, RefreshEveryDayOnMap);
  EntryPopupChain::SetCheck(kEveryDayStep, [](EntryPopupChain::Next next) { return CheckEveryDayActivity(std::move(next)); });
  RegisterKeyActivity();
  StartupSteps::Add("KeyActivityManager.LoadState", [] { KeyActivityManager::Instance().LoadState(); });
  MapRefreshTable::Fill(kKeyRefreshRow, RefreshKeyActivityOnMap);
  EntryPopupChain::SetCheck(kKeyStep, [](EntryPopupChain::Next next) { return CheckKeyActivity(std::move(next)); });
  // The day task's win step comes before the keys'.
  WinLinks().onFirstWin.push_back([](int, int stars) {
    // One callback makes both calls, so their order does not depend on how the list is filled
    // elsewhere.
    OnEveryDayFirstWin(stars);
    OnKeyActivityFirstWin();
  });

  DailyEventLinks& links = DailyEvents();
  // With no main window the list of points is empty.
  links.everyDayFlyPoints = [] { return MainWindow::Instance ? MainWindow::Instance->GetEveryDayFlyPoints() : std::vector<Vec2>{}; };
  links.refreshEveryDayBar = [](bool animate) {
    if (!MainWindow::Instance) return;
    const EveryDayActivityManager& m = EveryDayActivityManager::Instance();
    // The bar is filled from ShownProgress, the progress on display, which BarFill turns into the
    // bar's value.
    MainWindow::Instance->RefreshEveryDayBar(m.BarFill(m.ShownProgress), animate);
  };
  links.keyFlyPoints = [] { return MainWindow::Instance ? MainWindow::Instance->GetKeyFlyPoints() : std::vector<Vec2>{}; };
  links.refreshKeyBar = [](bool animate) {
    if (MainWindow::Instance)
      MainWindow::Instance->RefreshKeyBar(KeyActivityManager::BarFill(KeyActivityManager::Instance().ShownProgress), animate);
  };
  links.playCurrentLevel = [] {
    if (MainWindow::Instance) MainWindow::Instance->PlayCurrentLv();
  };
}

}  // namespace pf
