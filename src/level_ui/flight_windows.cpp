/*
 * Registers the two flight overlays by type name with their Fill functions and finds them again
 * under the same names. Both lookups share one template, which gives null unless the window is
 * active in the hierarchy.
 */
#include "level_ui/flight_windows.hpp"

#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/big_rocket_power_collect_window.hpp"
#include "level_ui/item_collect_window.hpp"

namespace pf {
namespace {

template <class W>
W* Shown() {
  // Asked before Instance(), so a query made while no panel helper exists ends here.
  if (!PanelHelper::Exists()) return nullptr;
  Node* node = PanelHelper::Instance().GetWindow(W::kType);
  if (!node || !node->ActiveInHierarchy()) return nullptr;
  return node->GetComponent<W>();
}

}  // namespace

void RegisterFlightWindows() {
  PanelHelper::RegisterWindow(ItemCollectWindow::kType, ItemCollectWindow::Fill);
  PanelHelper::RegisterWindow(BigRocketPowerCollectWindow::kType, BigRocketPowerCollectWindow::Fill);
}

ItemCollectWindow* OpenItemCollectWindow() { return Shown<ItemCollectWindow>(); }
BigRocketPowerCollectWindow* OpenBigRocketPowerWindow() { return Shown<BigRocketPowerCollectWindow>(); }

}  // namespace pf
