/*
 * Hooks the Halloween pack and the collect event into the shared start-up list, map refresh table
 * and pop-up chain, and the collect event also into the first-win handlers.
 */
#include "app/boot/halloween_wiring.hpp"

#include <utility>

#include "events/halloween/halloween_entry.hpp"
#include "events/halloween/hallow_collect_manager.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "frame/services/win_features.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {
constexpr int kHallowPackStep = 32, kHallowCollectStep = 33;
constexpr int kHallowPackRow = 2, kHallowCollectRow = 3;
}  // namespace

void RegisterHalloween() {
  RegisterHalloweenPack();
  StartupSteps::Add("HalloweenPackManager.LoadState", [] {
    HalloweenPackManager::Instance().LoadState();
    // Connected only once the state is loaded, within the same start-up step.
    ConnectHalloweenPackGrant();
  });
  MapRefreshTable::Fill(kHallowPackRow, RefreshHalloweenPackOnMap);
  // Nothing here calls `next`; going on with the chain is left to the check.
  EntryPopupChain::SetCheck(kHallowPackStep, [](EntryPopupChain::Next next) { return CheckHallowPack(std::move(next)); });
  RegisterHallowCollect();
  StartupSteps::Add("HallowCollectManager.LoadState", [] { HallowCollectManager::Instance().LoadState(); });
  MapRefreshTable::Fill(kHallowCollectRow, RefreshHallowCollectOnMap);
  EntryPopupChain::SetCheck(kHallowCollectStep,
                            [](EntryPopupChain::Next next) { return CheckHallowCollect(std::move(next)); });
  // Appended, so handlers of other features stay, but a second RegisterHalloween would add this
  // one twice.
  WinLinks().onFirstWin.push_back([](int, int) { OnHallowCollectFirstWin(); });
}

}  // namespace pf
