#include "player/player_fixture.hpp"
#include "scratch_defaults.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/commodities/shop_wiring.hpp"

namespace pf {
namespace {

// The player state as start-up leaves it once the shop is connected.
class ShopPurchase : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    CommodityCatalog::ResetInstanceForTest();
    PackTable::ResetInstanceForTest();
    ConnectShopToPlayer();
    CommodityCatalog::Instance().Init();
    PackTable::Instance().Init();
  }
  void TearDown() override {
    PackTable::ResetInstanceForTest();
    CommodityCatalog::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
};

TEST_F(ShopPurchase, TableIsInShopOrderAndListPricesMatchTheCatalogue) {
  PackTable::Instance().Init();  // a second build replaces, never appends
  const auto& list = PackTable::Instance().GetPackList();
  std::vector<int> ids;
  for (const auto& p : list) {
    ids.push_back(p.mCommodityId);
    auto c = CommodityCatalog::Instance().GetDefaultCommodity(p.mCommodityId);
    ASSERT_TRUE(c);
    EXPECT_EQ(p.mPrice, c->price) << p.mCommodityId;
    EXPECT_EQ(p.mRemoveAds, p.mCommodityId == 0);
    // The start-up cap on a saved unlimited-life end is what the largest pack grants.
    EXPECT_LE(p.mInfiniteLifeHours, PlayerDataManager::kMaxInfiniteLifeHours) << p.mCommodityId;
  }
  EXPECT_EQ(ids, (std::vector<int>{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 0}));
  for (int none : {13, 22, -1, 41}) EXPECT_FALSE(PackTable::Instance().GetPack(none)) << none;
}

TEST_F(ShopPurchase, CoinPackGrantsItsCoinsOnceAtTheCataloguePrice) {
  Data().BuyShopItem(3);
  Restart();  // what was saved, not just what is held
  const auto& inv = Data().Inventory();
  EXPECT_EQ(inv.gold, 10000) << "the table's amount, not the product name's";
  EXPECT_EQ(inv.hammer + inv.randomPosRocket + inv.petPower, 0);
  EXPECT_EQ(inv.PayCount, 1);
  EXPECT_EQ(inv.UserTotalCash, 9.99);
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 0);
}

TEST_F(ShopPurchase, ItemPackGrantsEveryFieldAndReportsTheProduct) {
  Data().BuyShopItem(9);
  const auto& inv = Data().Inventory();
  for (int n : {inv.randomPosRocket, inv.randomPosBomb, inv.randomPosBall, inv.hammer, inv.crossRocket,
                inv.ferrisWheel, inv.petPower})
    EXPECT_EQ(n, 4);
  EXPECT_EQ(inv.gold, 10000);
  EXPECT_EQ(inv.removeAds, 0);
  EXPECT_EQ(inv.noviceBought, 0);
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 6 * 3600);
  EXPECT_EQ(inv.UserTotalCash, 16.99);
  auto bought = services.Named("purchase");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].name, "com.popfall.game.pack3.1699");
  EXPECT_EQ(bought[0].params.get<double>(), 16.99) << "the catalogue's price, as it reads";

  // The novice pack and the ad removal carry their flags; each purchase grants again.
  Data().BuyShopItem(7);
  Data().BuyShopItem(7);
  Data().BuyShopItem(0);
  EXPECT_EQ(inv.hammer, 4 + 2);
  EXPECT_EQ(inv.randomPosRocket, 4);
  EXPECT_EQ(inv.gold, 10000 + 2 * 2000);
  EXPECT_EQ(inv.noviceBought, 1);
  EXPECT_EQ(inv.removeAds, 1);
  EXPECT_EQ(inv.PayCount, 4);
  EXPECT_EQ(inv.UserTotalCash, 21.96);
}

TEST_F(ShopPurchase, TotalPaidStaysExactOverManyPurchases) {
  for (int i = 0; i < 30; ++i) Data().BuyShopItem(1);
  EXPECT_EQ(Data().Inventory().UserTotalCash, 59.7);
  Restart();
  EXPECT_EQ(Data().Inventory().UserTotalCash, 59.7);
  EXPECT_EQ(Data().GetPayInfo(), "0,59.7,");
}

TEST_F(ShopPurchase, TotalPaidFollowsTheCatalogueAndFallsBackToTheListPrice) {
  ScratchDefaults scratch;
  scratch.Use(R"([{"productId": "com.popfall.game.coins1000.999", "price_currency_code": "USD", "price": 8.49}])");
  Data().BuyShopItem(3);
  EXPECT_EQ(Data().Inventory().UserTotalCash, 8.49);
  Data().BuyShopItem(1);  // no default record: the pack's own price
  EXPECT_EQ(Data().Inventory().UserTotalCash, 10.48);
  auto bought = services.Named("purchase");
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[0].name, "com.popfall.game.coins1000.999");
  EXPECT_EQ(bought[1].name, "");
}

TEST_F(ShopPurchase, IdsWithoutAShopPackGrantNothing) {
  // 13 belongs to the gift packages and 26 to the Halloween offer, neither of which is here;
  // 99 is no commodity at all.
  for (int id : {13, 26, 99, -1}) {
    SCOPED_TRACE(id);
    auto before = Data().Inventory();
    services.Clear();
    Data().BuyShopItem(id);
    EXPECT_EQ(Data().Inventory(), before);
    EXPECT_EQ(services.Count("purchase"), 0);
    EXPECT_EQ(services.Count("packGranted"), 0);
  }
}

}  // namespace
}  // namespace pf
