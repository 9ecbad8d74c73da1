#include "app/boot/home_wiring.hpp"

#include "level_ui/free_booster_before_manager.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "map/map_scene_controller.hpp"

namespace pf {

void RegisterHomeScreen() {
  TravelgramLoaded::RegisterScene();
  MainWindow::RegisterWindows();
  EntryPopupChain::Register();
  MapRefreshTable::Fill(43, [] { FreeBoosterBeforeManager::Instance().ResetDaily(); });
  MapRefreshTable::Fill(45, [] { BuyLiveAdsManager::Instance().CheckDailyReset(); });
}

}  // namespace pf
