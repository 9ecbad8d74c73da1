/*
 * Buys commodities through PlayerDataManager::BuyShopItem and checks what reaches the inventory,
 * the saves and the recorded outward calls. Hooks in Services() supply the surroundings: pack
 * sources are asked for a pack by id, the price hook answers the catalogue price, and window
 * takers may claim the reward list before it is shown. The hooks are set after the fixture's
 * start-up, which calls ResetServices.
 */
#include "player_fixture.hpp"

namespace pf {
namespace {

using Purchase = PlayerFixture;

// The list price of 16.99 differs from the 14.49 the price hook gives, so the saved total shows
// which of the two was charged.
PackInfo BigPack() {
  PackInfo p;
  p.mCommodityId = 9;
  p.mRandomPosRocket = p.mRandomPosBomb = p.mRandomPosBall = p.mHammer = p.mCrossRocket = p.mFerrisWheel = 4;
  p.mInfiniteLifeHours = 6;
  p.mPrice = 16.99f;
  p.mGold = 10000;
  p.mPetPower = 4;
  p.mFreeBombMinutes = 90;
  return p;
}

TEST_F(Purchase, PackGrantedSavedShownAndPricedFromTheCatalogue) {
  Services().packSources.push_back([](int id) -> std::optional<PackInfo> {
    if (id == 9) return BigPack();
    return std::nullopt;
  });
  Services().commodityPrice = [](int id) -> std::optional<double> { return id == 9 ? std::optional(14.49) : std::nullopt; };
  int refreshed = 0;
  Data().mAc_Refresh.ConnectForever([&] { ++refreshed; });

  Data().BuyShopItem(9);
  // Read before Restart, which clears the recorded calls.
  const auto freeTime = services.Named("freeMinutes", "prop_RandomPosBomb");
  ASSERT_EQ(freeTime.size(), 1u) << "the pack's free bomb minutes go to the free-time boosters";
  EXPECT_EQ(freeTime[0].params, 90);
  EXPECT_EQ(services.Count("freeMinutes"), 1) << "no free time for kinds the pack gives none of";
  Restart();
  const auto& inv = Data().Inventory();
  EXPECT_EQ(inv.hammer, 4);
  EXPECT_EQ(inv.gold, 10000);
  EXPECT_EQ(inv.petPower, 4);
  EXPECT_EQ(inv.PayCount, 1);
  EXPECT_EQ(inv.UserTotalCash, 14.49) << "the catalogue price, not the list price";
  EXPECT_FALSE(Data().IsNonPayer());
  // The clock has not moved since the purchase, so the full 6 hours, 21600 seconds, remain after
  // the restart.
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 6 * 3600);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(Purchase, RewardListOrderIconsAndTexts) {
  auto p = BigPack();
  p.mFreeCoupon = 2;
  p.mCollectCount = 5;
  Services().packWindowTakers.push_back([](const auto&) { return false; });
  Data().ShowItemGet(p);
  auto shown = services.Named("showMultiItemGet").at(0).params;
  std::vector<std::string> icons, texts;
  for (const auto& r : shown) {
    icons.push_back(r["icon"]);
    texts.push_back(r["text"]);
  }
  // The bomb icon stands twice: at 1 for the four counted bombs and at 10 for the 90 free minutes,
  // whose text is 1.5h.
  EXPECT_EQ(icons, (std::vector<std::string>{"qox_shopItem_Rocket", "qox_shopItem_Bomb", "qox_shopItem_ColorBall",
                                             "qox_shopItem_Hammer", "qox_shopItem_CrossRocket",
                                             "qox_shopItem_FerrisWheel", "qox_shopItem_Coin", "qox_shopItem_Power",
                                             "shopItem_FreeCoupon", "qox_heart_Infinite", "qox_shopItem_Bomb",
                                             "icon_sakura"}));
  EXPECT_EQ(texts[6], "10,000");
  EXPECT_EQ(texts[9], "6h");
  EXPECT_EQ(texts[10], "1.5h");
  EXPECT_EQ(services.Count("afterItemGet"), 1);

  struct Case {
    float hours;
    const char* text;
  };
  for (auto c : {Case{24, "24h"}, Case{48, "2d"}, Case{30000, "~"}}) {
    PackInfo life;
    life.mInfiniteLifeHours = c.hours;
    EXPECT_EQ(PlayerDataManager::BuildRewardList(life).at(0).Text, c.text);
  }

  services.Clear();
  // The first taker declined, so the list went to the general window; one taker answering true is
  // enough to keep it from there.
  Services().packWindowTakers.push_back([](const auto&) { return true; });
  Data().ShowItemGet(p);
  EXPECT_EQ(services.Count("showMultiItemGet"), 0) << "an open pack window took the list";
  Data().ShowItemGet(PackInfo{});
  EXPECT_EQ(services.Count("showMultiItemGet"), 0);
}

TEST_F(Purchase, CommodityWithoutPackGoesToItsFeatureAndIsRecorded) {
  // Without a pack source the id goes to the special handler, yet it still counts as a payment:
  // 0.99 now, and 2.49 later makes 3.48.
  Data().BuyShopItem(20);
  EXPECT_EQ(services.Count("special", "20"), 1);
  EXPECT_EQ(Data().Inventory().UserTotalCash, 0.99) << "fallback until the catalogue answers";
  Services().commodityPrice = [](int) -> std::optional<double> { return 2.49; };
  Data().BuyShopItem(35);
  EXPECT_EQ(Data().Inventory().UserTotalCash, 3.48);
  EXPECT_EQ(Data().Inventory().PayCount, 2);
  EXPECT_EQ(services.Count("purchaseRecorded"), 2);
  Data().BuyShopItem(99);
  EXPECT_EQ(Data().Inventory().PayCount, 2) << "unknown commodity grants nothing";
}

TEST_F(Purchase, HolidayPackAndAdRemoval) {
  Services().packSources.push_back([](int id) -> std::optional<PackInfo> {
    PackInfo p;
    p.mCommodityId = id;
    p.mRemoveAds = true;
    p.mPrice = 0.99f;
    return p;
  });
  int banner = 0;
  Data().mAc_Banner.ConnectForever([&] { ++banner; });
  // Both packs bought here set mRemoveAds, but that does not set the saved removal for commodity
  // 32; the id decides.
  Data().BuyShopItem(32);
  EXPECT_EQ(Data().Inventory().GetRemoveAds(), 0) << "only commodities 0 and 13 remove adverts";
  EXPECT_EQ(services.Named("trackEvent", "pay_holidaypack").at(0).params["holidaypack_id"], "product_32");
  Data().BuyShopItem(13);
  EXPECT_EQ(Data().Inventory().GetRemoveAds(), 1);
  EXPECT_EQ(banner, 1);
  EXPECT_EQ(services.Named("native", "removeAds").size(), 1u);
  EXPECT_EQ(services.Count("hideBanner"), 2);
}

}  // namespace
}  // namespace pf
