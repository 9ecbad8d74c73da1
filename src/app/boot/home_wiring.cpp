#include "app/boot/home_wiring.hpp"

#include "level_ui/free_booster_before_manager.hpp"
#include "map/achievement_tip_window.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "map/event_window_state_managers.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "map/map_scene_controller.hpp"

namespace pf {

void RegisterHomeScreen() {
  TravelgramLoaded::RegisterScene();
  MainWindow::RegisterWindows();
  AchievementTipWindow::RegisterWindows();
  MapRefreshTable::Fill(43, [] { FreeBoosterBeforeManager::Instance().ResetDaily(); });
  MapRefreshTable::Fill(45, [] { BuyLiveAdsManager::Instance().CheckDailyReset(); });
  MapRefreshTable::Fill(53, [] {
    Christmas2023WindowManager::Instance().CheckExpire();
    Christmas2023WindowManager::Instance().RefreshOpenState();
  });
  MapRefreshTable::Fill(54, [] {
    NewYear2024WindowManager::Instance().CheckExpire();
    NewYear2024WindowManager::Instance().RefreshOpenState();
  });
}

}  // namespace pf
