/*
 * Gives other code three plain functions that register the farm's window and pass refresh and
 * visibility requests to its manager, without exposing either class.
 */
#include "rewards/flower_farm/flower_farm_entry.hpp"

#include "frame/windows/panel_helper.hpp"
#include "rewards/flower_farm/flower_farm_manager.hpp"
#include "rewards/flower_farm/flower_farm_window.hpp"

namespace pf {

void RegisterFlowerFarm() { PanelHelper::RegisterWindow(FlowerFarmWindow::kType, FlowerFarmWindow::Fill); }

void RefreshFlowerFarm() { FlowerFarmManager::Instance().RefreshAll(); }

bool FlowerFarmEntryShown() { return FlowerFarmManager::Instance().AnyUnlocked(); }

}  // namespace pf
