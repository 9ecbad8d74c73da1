/*
 * Joins the season pass to the shop, the map's refresh and the entry pop-ups. Its purchase handler
 * takes the pass product and leaves other products to the handler installed before it.
 */
#include "app/boot/pass_wiring.hpp"

#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "player/player_services.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/pass_purchase.hpp"
#include "rewards/pass/pass_windows.hpp"
#include "shop/purchase_result_window.hpp"

namespace pf {
namespace {

constexpr int kRefreshRow = 31;
constexpr int kPassPrizeStep = 11, kPassOfferStep = 12;

// A completed purchase of the pass product: marked bought, confirmed, open windows refreshed.
void BuyToken() {
  // A refused grant ends here, so no success window appears.
  if (!PassPurchase::BuyToken()) return;
  PanelHelper::Instance().OpenWindow(PurchaseResultWindow::kType, [](Node* w) {
    if (auto* r = w ? w->GetComponent<PurchaseResultWindow>() : nullptr) r->ShowTokenSuccess();
  });
}

}  // namespace

void RegisterSeasonPass() {
  RegisterPassWindows();
  auto& services = Services();
  // The earlier handler is kept before it is replaced; without it, special products claimed by
  // other features would no longer reach them.
  auto earlier = services.onSpecialCommodity;
  services.onSpecialCommodity = [earlier](int commodityId) {
    if (commodityId == PassManager::kProduct) BuyToken();
    else if (earlier) earlier(commodityId);
  };
  // Expiry is checked before activation, so a pass that has run out is dealt with first.
  MapRefreshTable::Fill(kRefreshRow, [] {
    PassManager::Instance().CheckExpire();
    PassManager::Instance().Activate();
  });
  // The star prize on the home screen is refreshed through the callback, if that screen exists.
  EntryPopupChain::SetCheck(kPassPrizeStep, [](EntryPopupChain::Next next) {
    return pass_chain::CheckPassPrize(std::move(next), [] {
      if (MainWindow::Instance) MainWindow::Instance->RefreshStarPrize();
    });
  });
  EntryPopupChain::SetCheck(kPassOfferStep, [](EntryPopupChain::Next next) { return pass_chain::CheckPass(std::move(next)); });
}

}  // namespace pf
