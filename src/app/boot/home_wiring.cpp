#include "app/boot/home_wiring.hpp"

#include "app/boot/map_stand_in.hpp"
#include "level_ui/free_booster_before_manager.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "map/map_scene_controller.hpp"

namespace pf {

void RegisterHomeScreen() {
  TravelgramLoaded::RegisterScene();
  MainWindow::RegisterWindows();
  MainWindow::SetStartWithoutPreview(PlayMapLevelWithoutPreview);
  MapRefreshTable::Fill(43, [] { FreeBoosterBeforeManager::Instance().ResetDaily(); });
}

}  // namespace pf
