/*
 * Maps store product ids to the game's commodity ids and keeps the product records behind prices.
 * The constructor builds one id table per store and then loads the default records from a data
 * file. Defaults and later store reports pass through the same merge in SetStoreProducts, which
 * sets each record's id from the active store's table. Lookups by commodity id then search either
 * the current list or the copy of the defaults.
 */
#include "player/commodities/commodity_catalog.hpp"
#include "engine/json_text.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// Both prefixes are set by the build; a dot joins them to the name code.
constexpr const char* kFirstStorePrefix = POPFALL_STORE_PREFIX;
constexpr const char* kSecondStorePrefix = POPFALL_SECOND_STORE_PREFIX;

// Product name and price code after the store prefix, in commodity-id order. The price code is
// the default price in US cents; only the full string tells the ids that share a name apart.
struct CommodityName {
  const char* nameCode;
  // False keeps the product out of the second store's table, so its id has no product there.
  bool onSecondStore;
};
// The position is the commodity id: "removeads.099" is 0 and "coins150.199" is 1. Inserting or
// reordering entries would shift the ids after them, so new ones go at the end, with
// kCommodityCount raised to match.
constexpr CommodityName kCommodities[CommodityCatalog::kCommodityCount] = {
    {"removeads.099", true},        {"coins150.199", true},          {"coins500.799", true},
    {"coins1000.999", true},        {"coins2000.1899", true},        {"coins4000.3699", true},
    {"coins8000.7099", true},       {"newpack.199", true},           {"pack2.899", true},
    {"pack3.1699", true},           {"pack4.3299", true},            {"pack5.6499", true},
    {"pack6.8099", true},           {"gift1.199", true},             {"gift2.399", true},
    {"gift3.799", true},            {"gift4.1999", true},            {"gift5.3999", true},
    {"gift6.8999", true},           {"piggybank.499", true},         {"purchasesteps.099", true},
    {"travelpass.599", true},       {"relivepack.0199", true},       {"relivepack.1199", true},
    {"relivepack.2199", true},      {"relivepack.3199", true},       {"halloween1.199", true},
    {"halloween2.999", true},       {"halloween3.4999", true},       {"christmas1.199", false},
    {"christmas2.999", false},      {"christmas3.4999", false},      {"holidaypack.199", true},
    {"holidaypack.499", true},      {"endless_treasure.299", true},  {"endless_treasure.399", true},
    {"endless_treasure.499", true}, {"holidaypack.299", true},       {"holidaypack.799", true},
    {"holidaypack.1499", true},     {"holidaypack.2999", true},
};

// Held by pointer so that a test can destroy the catalogue and have Instance build a new one.
std::unique_ptr<CommodityCatalog>& Slot() {
  static std::unique_ptr<CommodityCatalog> instance;
  return instance;
}

// One record of the defaults file; a field of the wrong type keeps its default.
CommodityInfo ParseRecord(const nlohmann::json& r) {
  CommodityInfo c;
  if (auto it = r.find("int_id"); it != r.end() && it->is_number_integer()) c.int_id = it->get<int>();
  if (auto it = r.find("productId"); it != r.end() && it->is_string()) c.productId = it->get<std::string>();
  if (auto it = r.find("price_currency_code"); it != r.end() && it->is_string())
    c.price_currency_code = it->get<std::string>();
  // Takes whole numbers too, so a price written as 5 reads as 5.0.
  if (auto it = r.find("price"); it != r.end() && it->is_number()) c.price = it->get<double>();
  return c;
}

std::optional<CommodityInfo> FirstWithId(const std::vector<CommodityInfo>& list, int id) {
  for (const auto& c : list)
    if (c.int_id == id) return c;
  return std::nullopt;
}

}  // namespace

CommodityCatalog& CommodityCatalog::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new CommodityCatalog());
  return *slot;
}

// References taken earlier from Instance dangle after this.
void CommodityCatalog::ResetInstanceForTest() { Slot().reset(); }

std::string CommodityCatalog::FirstStoreProductId(int id) {
  if (id < 0 || id >= kCommodityCount) return {};
  return std::string(kFirstStorePrefix) + "." + kCommodities[id].nameCode;
}

CommodityCatalog::CommodityCatalog() {
#ifdef POPFALL_SECOND_STORE_ACTIVE
  // Must be set before LoadDefaults below, because the merge there resolves ids through the active
  // store's table.
  active_ = Store::second;
#endif
  for (int id = 0; id < kCommodityCount; ++id) {
    first_store_[FirstStoreProductId(id)] = id;
    // Both tables share the same commodity ids, so game code can use one id whichever store is
    // active.
    if (kCommodities[id].onSecondStore)
      second_store_[std::string(kSecondStorePrefix) + "." + kCommodities[id].nameCode] = id;
  }
  LoadDefaults();
}

void CommodityCatalog::LoadDefaults() {
  auto text = ReadDataFile(kDefaultsFile);
  if (!text) return;  // no defaults: prices stay unknown until the store reports
  auto doc = ParseJson(*text);
  if (!doc.is_array()) {
    Log::Warning(std::string(kDefaultsFile) + ": not a JSON array of products; no default prices");
    return;
  }
  std::vector<CommodityInfo> records;
  for (const auto& r : doc) {
    if (!r.is_object()) {
      Log::Warning(std::string(kDefaultsFile) + ": a product that is not an object is skipped");
      continue;
    }
    records.push_back(ParseRecord(r));
  }
  // Going through the merge means that a product listed twice keeps its last record, and that
  // int_id from the file is replaced.
  SetStoreProducts(records);
  default_list_ = store_list_;  // copies: store reports never reach the defaults
}

// Merges by product id: a known product's record is replaced whole, a new one is appended, and
// products absent from the report keep what they had.
void CommodityCatalog::SetStoreProducts(const std::vector<CommodityInfo>& products) {
  for (const auto& incoming : products) {
    auto it = store_list_.begin();
    while (it != store_list_.end() && it->productId != incoming.productId) ++it;
    if (it != store_list_.end())
      *it = incoming;
    else
      store_list_.push_back(incoming);
  }
  // Whatever id a record came with, the product id decides.
  for (auto& c : store_list_) c.int_id = CommodityIdOf(c.productId);
}

void CommodityCatalog::SetActiveStore(Store store) {
  active_ = store;
  // A record whose product is not in the newly active store gets -1 but stays in the list, so
  // switching back gives it its id again.
  for (auto& c : store_list_) c.int_id = CommodityIdOf(c.productId);
}

int CommodityCatalog::CommodityIdOf(const std::string& productId) const {
  const auto& table = active_ == Store::first ? first_store_ : second_store_;
  auto it = table.find(productId);
  // -1 marks a product the active store's table does not know.
  return it == table.end() ? -1 : it->second;
}

// Searches the table by value, since it is keyed by product id. Commodity 29, "christmas1.199",
// gives an empty string while the second store is active.
std::string CommodityCatalog::ActiveProductId(int id) const {
  for (const auto& [product, commodity] : active_ == Store::first ? first_store_ : second_store_)
    if (commodity == id) return product;
  return {};
}

std::optional<CommodityInfo> CommodityCatalog::GetCommodity(int id) const {
  // The range check does more than save a search: unknown products carry -1, so asking for -1
  // would otherwise return the first of them.
  if (id < 0 || id >= kCommodityCount) return std::nullopt;
  return FirstWithId(store_list_, id);
}

std::optional<CommodityInfo> CommodityCatalog::GetDefaultCommodity(int id) const {
  if (id < 0 || id >= kCommodityCount) return std::nullopt;
  return FirstWithId(default_list_, id);
}

}  // namespace pf
