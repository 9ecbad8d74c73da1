#include "app/boot/periphery_wiring.hpp"

#include <string>

#include "map/map_refresh_table.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"
#include "rewards/endless_treasure/endless_treasure_entry.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_window.hpp"

namespace pf {
namespace {

constexpr int kEndlessTreasureRow = 38;

enum class Buyer { none, endlessTreasure };

bool IsSharedProduct(int id) {
  return id >= EndlessTreasureProManager::kFirstProduct && id <= EndlessTreasureProManager::kLastProduct;
}

// Whose purchase of a shared product completes: a paid step is claimed only by its own
// product, by the window that started it or a purchase with no owner (a store retry), and
// nothing pays twice.
Buyer BuyerOf(int id) {
  const std::string& owner = Platform().Receiver().GrantingPurchaseOwner();
  if (!owner.empty() && owner != EndlessTreasureProWindow::kType) return Buyer::none;
  return EndlessTreasureAcceptsPurchase(id) ? Buyer::endlessTreasure : Buyer::none;
}

// Set between the grant of a shared product and the recording of its price.
Buyer gCompleting = Buyer::none;
int gCompletingProduct = -1;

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
    if (earlierRecorded) earlierRecorded(paid, price);
  };
}

}  // namespace

void RegisterPeripheryFeatures() {
  RegisterEndlessTreasure();
  MapRefreshTable::Fill(kEndlessTreasureRow, [] { RefreshEndlessTreasure(); });
  WirePurchases();
}

}  // namespace pf
