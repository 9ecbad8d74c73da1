/*
 * Connects the seven-day sign-in to the map's refresh table and to its chain of entry checks.
 */
#include "app/boot/sign_in_wiring.hpp"

#include "map/entry_popup_chain.hpp"
#include "map/map_refresh_table.hpp"
#include "rewards/signin/seven_day_entry.hpp"
#include "rewards/signin/seven_day_manager.hpp"

namespace pf {
namespace {
constexpr int kSevenDayStep = 13;
constexpr int kVisitCountRow = 1;
}  // namespace

void RegisterSignInFeature() {
  RegisterSevenDay();
  // This row has a side effect: each run of it counts a visit, so extra refreshes count too.
  MapRefreshTable::Fill(kVisitCountRow, [] { SevenDayManager::Instance().IncMapVisitCount(); });
  EntryPopupChain::SetCheck(kSevenDayStep, [](EntryPopupChain::Next next) { return CheckSevenDay(std::move(next)); });
}

}  // namespace pf
