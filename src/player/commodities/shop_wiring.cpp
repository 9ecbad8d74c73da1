#include "player/commodities/shop_wiring.hpp"

#include <optional>
#include <string>

#include "player/player_services.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/commodities/pack_table.hpp"

namespace pf {

void ConnectShopToPlayer() {
  auto& s = Services();
  // The pack table is asked before the gift, holiday and revive offers.
  s.packSources.insert(s.packSources.begin(), [](int id) { return PackTable::Instance().GetPack(id); });
  // The default list, not the store's: the total paid is kept in dollars, and a store report
  // may carry a local currency.
  s.commodityPrice = [](int id) -> std::optional<double> {
    if (auto c = CommodityCatalog::Instance().GetDefaultCommodity(id)) return c->GetPrice();
    return std::nullopt;
  };
  s.commodityStoreId = [](int id) {
    auto c = CommodityCatalog::Instance().GetDefaultCommodity(id);
    return c ? c->productId : std::string();
  };
}

}  // namespace pf
