/*
 * Sends the pass purchase to the store and, once it completes, applies it to the pass and to
 * whatever is on screen.
 */
#include "rewards/pass/pass_purchase.hpp"

#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/pass_window.hpp"
#include "rewards/pass/travel_pass_item.hpp"

namespace pf::PassPurchase {

void Buy() {
  GameInterfaceManager& store = Platform().Receiver();
  if (store.IsPurchasePending(PassManager::kProduct)) return;  // one purchase in flight per buy button
  store.BuyProductByIndex(PassManager::kProduct);
}

bool BuyToken() {
  // Comes first, so a repeated completion leaves the screen alone and the window refreshes with
  // the pass already marked bought.
  if (!PassManager::Instance().MarkBought()) return false;
  if (TravelPassItem::Instance) TravelPassItem::Instance->OnBought();
  if (PassWindow::Instance) PassWindow::Instance->Refresh();
  return true;
}

}  // namespace pf::PassPurchase
