/*
 * Checks the shop's price catalogue: defaults read from the data folder, a store report laid over
 * them, and lookups by commodity number or product id. After a report GetCommodity and StoreList
 * show the store's records, while GetDefaultCommodity keeps answering from the file. The catalogue
 * is one shared instance that reads its file on the next use after a reset, so the data folder has
 * to be set before the first lookup. The fixture resets it around each test to keep one test's
 * prices out of the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "scratch_defaults.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

class Catalog : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetMinimumLevel(LogLevel::Error);
    SetDataDir(POPFALL_SOURCE_DIR "/data");
    CommodityCatalog::ResetInstanceForTest();
  }
  void TearDown() override { CommodityCatalog::ResetInstanceForTest(); }

  static CommodityCatalog& Cat() { return CommodityCatalog::Instance(); }
  static CommodityInfo Product(std::string id, std::string code, float price, int int_id = -1) {
    return CommodityInfo{int_id, std::move(id), std::move(code), price};
  }

  // Destroyed after TearDown. Its destructor points the data folder back at the shipped one, even
  // in tests that never call Use.
  ScratchDefaults scratch;
};

// The shipped defaults must agree with the product-id table: every id resolves, and the price
// is the one the product id's price code spells in cents.
TEST_F(Catalog, ShippedDefaultsCoverEveryCommodityAtItsPriceCode) {
  for (int id = 0; id < CommodityCatalog::kCommodityCount; ++id) {
    SCOPED_TRACE(id);
    auto c = Cat().GetDefaultCommodity(id);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->int_id, id);
    EXPECT_EQ(c->productId, CommodityCatalog::FirstStoreProductId(id));
    EXPECT_EQ(Cat().CommodityIdOf(c->productId), id);
    // The price code is whatever follows the last dot: com.popfall.game.coins1000.999 gives 999,
    // so 9.99.
    int cents = std::stoi(c->productId.substr(c->productId.rfind('.') + 1));
    EXPECT_NEAR(c->price, cents / 100.0, 1e-4);
    EXPECT_EQ(c->price_currency_code, "USD");
  }
  EXPECT_EQ(Cat().StoreList().size(), 41u);

  auto coins = Cat().GetCommodity(3);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->productId, "com.popfall.game.coins1000.999");
  EXPECT_EQ(coins->GetPriceInfo(), "$ 9.99");
  for (int outside : {-1, 41, 1000}) {
    EXPECT_FALSE(Cat().GetCommodity(outside));
    EXPECT_FALSE(Cat().GetDefaultCommodity(outside));
  }
}

TEST_F(Catalog, SecondStoreListsAllButTheChristmasPacks) {
  const auto& second = Cat().SecondStoreTable();
  EXPECT_EQ(second.size(), 38u);
  for (const auto& [productId, id] : second) {
    // Ids 29 to 31 are the ones left out, which is why the size above is 41 - 3 = 38.
    EXPECT_TRUE(id < 29 || id > 31) << productId;
    EXPECT_EQ(Cat().CommodityIdOf(productId), -1) << "the first store, active by default, resolves its own ids only";
  }
  // Shared names stay apart by their price code.
  EXPECT_EQ(Cat().CommodityIdOf("com.popfall.game.holidaypack.199"), 32);
  EXPECT_EQ(Cat().CommodityIdOf("com.popfall.game.holidaypack.299"), 37);
  // Without its price code the name would fit both 32 and 37, so it resolves to neither.
  EXPECT_EQ(Cat().CommodityIdOf("com.popfall.game.holidaypack"), -1);
}

TEST_F(Catalog, StoreReportReplacesInPlaceAppendsNewAndLeavesDefaults) {
  auto order = [] {
    std::vector<std::string> ids;
    for (const auto& c : Cat().StoreList()) ids.push_back(c.productId);
    return ids;
  };
  auto before = order();
  // The store's int_id is ignored; a repeated product id replaces the earlier record.
  Cat().SetStoreProducts({Product("com.popfall.game.coins1000.999", "149,00 ₽", 149, 7),
                          Product("com.popfall.game.pack2.899", "USD", 8.5f),
                          Product("com.popfall.game.pack2.899", "USD", 8.49f),
                          Product("com.popfall.game.alt.coins150.199", "USD", 2.0f),
                          Product("unknown.thing", "USD", 3.0f)});
  auto after = order();
  // Five records come in but the list grows by two. The coins1000 record and both pack2 records
  // land on places that exist already; the alt id and unknown.thing are appended at 41 and 42,
  // with no commodity number.
  ASSERT_EQ(after.size(), before.size() + 2);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "known products keep their places";
  EXPECT_EQ(after[41], "com.popfall.game.alt.coins150.199");
  EXPECT_EQ(Cat().StoreList()[41].int_id, -1);
  EXPECT_EQ(Cat().StoreList()[42].int_id, -1);

  // The report carried 7 here; the number comes from the product id instead.
  EXPECT_EQ(Cat().GetCommodity(3)->int_id, 3);
  EXPECT_EQ(Cat().GetCommodity(3)->GetPriceInfo(), "149,00 ₽") << "localised text shown as the store wrote it";
  EXPECT_EQ(Cat().GetCommodity(8)->GetPriceInfo(), "$ 8.49");
  EXPECT_EQ(Cat().GetCommodity(1)->GetPriceInfo(), "$ 1.99") << "second-store ids do not replace ours";
  EXPECT_EQ(Cat().GetDefaultCommodity(3)->price, 9.99);
  EXPECT_EQ(Cat().GetDefaultCommodity(3)->GetPriceInfo(), "$ 9.99");
}

TEST_F(Catalog, PriceText) {
  struct Case {
    const char* code;
    float price;
    const char* text;
  };
  // A code with USD in it, even "usd USD", gives a dollar sign and the price without padding
  // zeros. Other codes are taken as finished text and shown unchanged, so the price is ignored
  // there and an empty code gives an empty text.
  for (auto c : {Case{"USD", 1.99f, "$ 1.99"}, Case{"USD", 80.99f, "$ 80.99"}, Case{"USD", 10, "$ 10"},
                 Case{"USD", 0.5f, "$ 0.5"}, Case{"USD", 1234.567f, "$ 1234.567"}, Case{"usd USD", 2, "$ 2"},
                 Case{"1,99 €", 1.99f, "1,99 €"}, Case{"", 3, ""}}) {
    EXPECT_EQ(Product("p", c.code, c.price).GetPriceInfo(), c.text) << c.code << " " << c.price;
  }
}

TEST_F(Catalog, MissingOrBrokenDefaultsLeaveNoPricesUntilTheStoreReports) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
  };
  for (auto c : {Case{"missing", nullptr}, Case{"not json", "[{"}, Case{"not an array", R"({"a":1})"}}) {
    SCOPED_TRACE(c.name);
    scratch.Use(c.text);
    EXPECT_FALSE(Cat().GetCommodity(3));
    EXPECT_FALSE(Cat().GetDefaultCommodity(3));
    // The product id still resolves to 3 with no defaults loaded, so the id table does not depend
    // on the price file.
    Cat().SetStoreProducts({Product("com.popfall.game.coins1000.999", "USD", 9.49f)});
    ASSERT_TRUE(Cat().GetCommodity(3));
    EXPECT_EQ(Cat().GetCommodity(3)->GetPriceInfo(), "$ 9.49");
    EXPECT_FALSE(Cat().GetDefaultCommodity(3)) << "store reports never become defaults";
  }

  // A bad record is skipped and a bad field keeps its default; the rest still load.
  scratch.Use(R"([7, {"productId": "com.popfall.game.coins150.199", "price": "cheap"},
                  {"productId": "com.popfall.game.coins500.799", "price_currency_code": "USD", "price": 7.99}])");
  // Only the bare 7 is dropped. The record priced "cheap" stays in the list with a price of 0, as
  // the next check shows.
  EXPECT_EQ(Cat().StoreList().size(), 2u);
  EXPECT_FLOAT_EQ(Cat().GetDefaultCommodity(1)->price, 0);
  EXPECT_EQ(Cat().GetDefaultCommodity(2)->GetPriceInfo(), "$ 7.99");
}

}  // namespace
}  // namespace pf
