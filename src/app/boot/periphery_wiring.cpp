#include "app/boot/periphery_wiring.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"
#include "rewards/endless_treasure/endless_treasure_entry.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_window.hpp"
#include "rewards/flower_farm/flower_farm_entry.hpp"
#include "rewards/week_sign/month_sign_window.hpp"
#include "rewards/week_sign/week_sign_entry.hpp"
#include "rewards/week_sign/week_sign_manager.hpp"
#include "shop/purchase_result_window.hpp"
#include "shop/shop_window.hpp"

namespace pf {
namespace {

constexpr int kWeekSignRow = 30, kFlowerFarmRow = 32, kEndlessTreasureRow = 38;
constexpr int kWeekSignStep = 10;

enum class Buyer { none, endlessTreasure, weekGift };

bool IsSharedProduct(int id) {
  return id >= EndlessTreasureProManager::kFirstProduct && id <= EndlessTreasureProManager::kLastProduct;
}

// Whose purchase of a shared product completes: the window that started it; a purchase with no
// owner (a store retry) goes to the chain when its current step is that product's, else to the
// gift. A paid step is claimed only by its own product, and nothing pays twice.
Buyer BuyerOf(int id) {
  const std::string& owner = Platform().Receiver().GrantingPurchaseOwner();
  const bool endless = EndlessTreasureAcceptsPurchase(id);
  const bool gift = id == WeekSignManager::kGiftProduct && WeekGiftOnSale();
  if (owner == EndlessTreasureProWindow::kType) return endless ? Buyer::endlessTreasure : Buyer::none;
  if (owner == MonthSignWindow::kType) return gift ? Buyer::weekGift : Buyer::none;
  if (endless) return Buyer::endlessTreasure;
  return gift ? Buyer::weekGift : Buyer::none;
}

// Set between the grant of a shared product and the recording of its price.
Buyer gCompleting = Buyer::none;
int gCompletingProduct = -1;

void WeekGiftBought() {
  BuyWeekGift();
  PanelHelper::Instance().OpenWindow(PurchaseResultWindow::kType, [](Node* w) {
    if (auto* r = w ? w->GetComponent<PurchaseResultWindow>() : nullptr) r->ShowMonthSignSuccess();
  });
}

void WirePurchases() {
  auto& services = Services();
  auto earlierHeld = services.specialCommodityHeld;
  services.specialCommodityHeld = [earlierHeld](int id) {
    if (IsSharedProduct(id)) return BuyerOf(id) == Buyer::none;
    return earlierHeld && earlierHeld(id);
  };
  auto earlierSpecial = services.onSpecialCommodity;
  services.onSpecialCommodity = [earlierSpecial](int id) {
    if (!IsSharedProduct(id)) {
      if (earlierSpecial) earlierSpecial(id);
      return;
    }
    gCompleting = BuyerOf(id);
    gCompletingProduct = id;
  };
  // The price is known once the purchase is recorded: the chain's paid cash takes it first.
  auto earlierRecorded = services.onPurchaseRecorded;
  services.onPurchaseRecorded = [earlierRecorded](double paid, double price) {
    const Buyer buyer = gCompleting;
    const int product = gCompletingProduct;
    gCompleting = Buyer::none;
    gCompletingProduct = -1;
    if (buyer == Buyer::endlessTreasure) CompleteEndlessTreasurePurchase(product, price);
    else if (buyer == Buyer::weekGift) WeekGiftBought();
    if (earlierRecorded) earlierRecorded(paid, price);
  };
}

}  // namespace

void RegisterPeripheryFeatures() {
  RegisterEndlessTreasure();
  RegisterWeekSign();
  RegisterFlowerFarm();
  MapRefreshTable::Fill(kWeekSignRow, [] { RefreshWeekSign(); });
  MapRefreshTable::Fill(kFlowerFarmRow, [] { RefreshFlowerFarm(); });
  MapRefreshTable::Fill(kEndlessTreasureRow, [] { RefreshEndlessTreasure(); });
  EntryPopupChain::SetCheck(kWeekSignStep, [](EntryPopupChain::Next next) {
    return CheckWeekSign(std::move(next), [](std::function<void()> after) { ShopWindow::Open("", std::move(after)); });
  });
  MainWindow::SetEntryState("ButtonFlowerFarm", [] { return FlowerFarmEntryShown(); });
  MainWindow::SetEntryState("ButtonWeekSign", [] { return WeekSignManager::Instance().GetRemainingSeconds() >= 0; });
  WirePurchases();
}

}  // namespace pf
