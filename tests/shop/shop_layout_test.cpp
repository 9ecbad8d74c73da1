/*
 * Checks the shop's layout and text functions against written-out numbers, with no fixture, window
 * or engine. The layout functions take flags for the player's purchases and the state of the list,
 * and return a visibility and a position for each row. The text functions turn hours, counts and
 * packs into labels. The last test needs two singletons, so it fills them itself and resets the
 * gift manager at its end.
 */
#include <gtest/gtest.h>

#include "shop/pack_panel.hpp"
#include "shop/shop_item_widget.hpp"
#include "shop/shop_ui.hpp"
#include "shop/coins_and_remove_ads_window.hpp"
#include "player/commodities/pack_table.hpp"
#include "shop/gift_package_manager.hpp"

namespace pf {
namespace {

// The expected place of one row; a case lists the rows that tell it apart, and rows it leaves out
// go unchecked.
struct Row {
  int row;
  bool show;
  float y, delay;
};

struct Case {
  const char* what;
  bool novice, payer, expanded, gift;
  std::vector<Row> rows;
  float button_y;  // 0: the button is hidden
  float height;
};

TEST(ShopLayout, RowsStandWhereTheNovicePackPaymentsExpansionAndGiftPutThem) {
  // Shown rows start at y -120. A pack row takes 350 and a coin row 130, so with pack 1 alone on
  // top, row 6 stands at -470, row 7 at -600, row 8 at -730 and the button at -860. Each place
  // adds 0.1 s of delay, and hidden rows wait at 880. A gift takes the first place and moves the
  // rest down by 345. An expanded list ends 250 below its last row: 2870 + 250 = 3120.
  const Case cases[] = {
      {"collapsed, novice pack bought", true, false, false, false,
       {{0, false, 880, 0}, {1, true, -120, 0}, {6, true, -470, 0.1f}, {7, true, -600, 0.2f}, {8, true, -730, 0.3f},
        {9, false, 880, 0}},
       -860, 900},
      {"collapsed, new player", false, false, false, false,
       {{0, true, -120, 0}, {1, false, 880, 0}, {2, false, 880, 0}},
       -860, 900},
      {"expanded payer, novice pack not bought", false, true, true, false,
       {{5, true, -120, 0}, {4, true, -470, 0.1f}, {0, true, -1870, 0.5f}, {6, true, -2220, 0.6f}, {11, true, -2870, 1.1f}},
       0, 3120},
      {"expanded non-payer, novice pack bought", true, false, true, false,
       {{0, false, 880, 0}, {1, true, -120, 0}, {6, true, -1870, 0.5f}, {11, true, -2520, 1.0f}},
       0, 2770},
      {"expanded payer, novice pack bought", true, true, true, false,
       {{0, false, 880, 0}, {1, true, -1520, 0.4f}, {5, true, -120, 0}, {6, true, -1870, 0.5f}},
       0, 2770},
      {"collapsed with a gift on offer", false, false, false, true,
       {{0, true, -465, 0.1f}, {6, true, -815, 0.2f}, {8, true, -1075, 0.4f}},
       -1205, 1400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto layout = ShopItemWidget::BuildLayout(c.novice, c.payer, c.expanded, c.gift);
    for (const Row& r : c.rows) {
      SCOPED_TRACE(r.row);
      const auto& e = layout.rows[static_cast<std::size_t>(r.row)];
      EXPECT_EQ(e.show, r.show);
      EXPECT_FLOAT_EQ(e.destPos.y, r.y);
      EXPECT_FLOAT_EQ(e.destPos.x, 10);
      // Steps of 0.1 are not exact in binary, so a small difference is allowed.
      EXPECT_NEAR(e.delay, r.delay, 1e-5);
    }
    EXPECT_EQ(layout.button.show, c.button_y != 0);
    if (c.button_y != 0) { EXPECT_FLOAT_EQ(layout.button.destPos.y, c.button_y); }
    EXPECT_FLOAT_EQ(layout.contentHeight, c.height);
    EXPECT_EQ(layout.giftShown, c.gift);
  }
}

TEST(ShopLayout, FixedOrderListHidesTheBoughtStarterPackAndTwoCoinRows) {
  std::vector<float> anchors;
  // Anchors 100 apart let a place be read from its y: 400 is the fifth anchor.
  for (int i = 0; i < 12; ++i) anchors.push_back(100.f * i);
  auto fresh = CoinsAndRemoveAdsWindow::Layout(false, false, anchors);
  EXPECT_TRUE(fresh[0].shown);
  EXPECT_FLOAT_EQ(fresh[0].y, 0);
  EXPECT_FALSE(fresh[6].shown);
  EXPECT_FALSE(fresh[7].shown);
  // Rows 6 and 7 are hidden, and the rows below close the gap by moving 270.
  EXPECT_FLOAT_EQ(fresh[8].y, 800 - 270);
  auto payer = CoinsAndRemoveAdsWindow::Layout(true, true, anchors);
  EXPECT_FLOAT_EQ(payer[5].y, 0) << "the biggest pack first";
  EXPECT_FALSE(payer[0].shown);
  // For a payer the packs run from 5 down to 1, so row 1 takes the fifth anchor. The hidden row 0
  // moves the coin rows by another 330.
  EXPECT_FLOAT_EQ(payer[1].y, 400);
  EXPECT_FLOAT_EQ(payer[8].y, 800 - 330 - 270);
  auto few = CoinsAndRemoveAdsWindow::Layout(false, false, {0, 100});
  EXPECT_FALSE(few[2].shown) << "no anchor, no row";
}

TEST(ShopTexts, LifeAndCountTextsOfTheOffers) {
  EXPECT_EQ(shop_ui::HoursOrDays(36), "1.5d");
  EXPECT_EQ(shop_ui::HoursOrDays(12), "12h");
  EXPECT_EQ(pack_panel::LifeText(6), "×6h");
  EXPECT_EQ(pack_panel::LifeText(72), "×3d");
  // Less than an hour turns into minutes: 0.5 * 60 = 30.
  EXPECT_EQ(pack_panel::LifeText(0.5f), "×30m");
  EXPECT_EQ(pack_panel::LifeText(240), "×10d");
  EXPECT_EQ(shop_ui::Thousands(3000), "3,000");
  EXPECT_EQ(shop_ui::Thousands(100000), "100,000");
  EXPECT_EQ(shop_ui::Thousands(999), "999");
}

TEST(ShopTexts, GiftRowsListTheirContentsInTheShopsOrder) {
  auto& gifts = GiftPackageManager::Instance();
  // No Load runs in this test, so the gifts have to be built before GetGift can find them.
  gifts.BuildGifts();
  auto first = shop_ui::PackContents(*gifts.GetGift(13));
  ASSERT_EQ(first.size(), 7u) << "six boosters at 1 and pet power";
  EXPECT_EQ(first.front().icon, "qox_shopItem_Rocket");
  EXPECT_EQ(first.back().icon, "qox_shopItem_Power");
  auto last = shop_ui::PackContents(*gifts.GetGift(18));
  ASSERT_EQ(last.size(), 8u);
  EXPECT_EQ(last.back().icon, "qox_heart_Infinite");
  EXPECT_EQ(last.back().text, "3d");
  PackTable::Instance().Init();
  EXPECT_FALSE(PackTable::Instance().GetPack(13)) << "gifts are not in the pack table";
  GiftPackageManager::ResetInstanceForTest();
}

}  // namespace
}  // namespace pf
