/*
 * Connects the thief chase to start-up, to one map refresh row and to the level HUD.
 */
#include "app/boot/thief_wiring.hpp"

#include "frame/scenes/startup_steps.hpp"
#include "frame/services/thief_links.hpp"
#include "level_ui/game_window.hpp"
#include "map/map_refresh_table.hpp"
#include "rewards/thief/catch_thief_manager.hpp"
#include "rewards/thief/thief_activity_manager.hpp"
#include "rewards/thief/thief_entry.hpp"

namespace pf {
namespace {
constexpr int kRefreshRow = 34;
}  // namespace

void RegisterThiefFeature() {
  RegisterThief();
  StartupSteps::Add("ThiefActivityManager.Load", [] { ThiefActivityManager::Instance().Load(); });
  StartupSteps::Add("CatchThiefManager.Load", [] { CatchThiefManager::Instance().Load(); });
  // The expiry check runs with the map's refresh; the start-up step only loads.
  MapRefreshTable::Fill(kRefreshRow, [] { ThiefActivityManager::Instance().CheckExpire(); });
  // Without a level HUD the update is dropped, so a HUD opened later has to get its power value
  // some other way.
  ThiefEntry().refreshHudPower = [](int power, int max) {
    if (GameWindow* hud = GameWindow::Instance()) hud->RefreshThiefPower(power, max);
  };
}

}  // namespace pf
