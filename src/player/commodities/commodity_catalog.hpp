#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/commodities/commodity_info.hpp"

namespace pf {

// Every product sold for real money, by commodity id: the store's product ids and the prices in
// force (the store's reports over a built-in default list). Created on first use, never freed.
class CommodityCatalog {
 public:
  static constexpr int kCommodityCount = 41;  // ids 0..40, also the store's catalogue length
  static constexpr const char* kDefaultsFile = "shop/DefaultCommodityInfo.json";

  static CommodityCatalog& Instance();
  static void ResetInstanceForTest();

  // Only forces creation; start-up calls it before the pack table.
  void Init() {}

  // Merges a store report into the prices in force: a known product id is replaced in place, a
  // new one appended; then every record's id is looked up again from its product id.
  void SetStoreProducts(const std::vector<CommodityInfo>& products);

  // The price in force, or none (no such id, or neither the defaults nor the store know it).
  std::optional<CommodityInfo> GetCommodity(int id) const;
  // The built-in price, untouched by store reports.
  std::optional<CommodityInfo> GetDefaultCommodity(int id) const;

  // The store this build sells through; its own id table resolves products (the second store
  // lists 38 of the 41 commodities).
  enum class Store { first, second };
  void SetActiveStore(Store store);
  Store ActiveStore() const { return active_; }
  // Commodity id of a product id of the active store, -1 when it is none of ours.
  int CommodityIdOf(const std::string& productId) const;
  // The active store's product id of a commodity, "" when that store does not sell it.
  std::string ActiveProductId(int id) const;
  static std::string FirstStoreProductId(int id);  // "" outside 0..40
  const std::map<std::string, int>& SecondStoreTable() const { return second_store_; }
  const std::vector<CommodityInfo>& StoreList() const { return store_list_; }

 private:
  CommodityCatalog();
  void LoadDefaults();

  std::map<std::string, int> first_store_;
  std::map<std::string, int> second_store_;
  Store active_ = Store::first;
  std::vector<CommodityInfo> store_list_;
  std::vector<CommodityInfo> default_list_;
};

}  // namespace pf
