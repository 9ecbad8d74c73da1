#include "engine/ui/text.hpp"
#include "overlay_fixture.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/standin/stand_in_store_window.hpp"
#include "player/pack_info.hpp"

namespace pf::test {
namespace {

constexpr const char* kStore = StandInStoreWindow::kType;
constexpr int kCoins500 = 2;  // "popfall.coins500_799" in the shipped catalogue, $7.99
constexpr int kPackGold = 5000;

class StoreOverlayTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    // The shop's pack table stands behind the player state's grant.
    Services().packSources.push_back([](int id) -> std::optional<PackInfo> {
      if (id != kCoins500) return std::nullopt;
      PackInfo p;
      p.mCommodityId = id;
      p.mGold = kPackGold;
      p.mPrice = 7.99f;
      return p;
    });
  }
  void StartPurchase() {
    bridge->Receiver().BuyProductByIndex(kCoins500);
    Frames(1);
    Seconds(0.5);  // the sheet's pop-in
  }
  std::string Label(const char* name) { return Find(kStore, name)->GetComponent<Text>()->GetText(); }
};

TEST_F(StoreOverlayTest, SheetShowsTheCatalogueProductAndBuyGrantsItOnce) {
  int gold = Gold();
  StartPurchase();
  ASSERT_TRUE(IsOpen(kStore));
  EXPECT_EQ(Label("TextProduct"), "5000 Coins");
  EXPECT_EQ(Label("TextPrice"), "$7.99");
  EXPECT_EQ(Gold(), gold) << "nothing is granted before the choice";

  Tap(kStore, "ButtonBuy");
  Frames(1);
  EXPECT_EQ(audio->LastEffect(), "qox_sound_button_clicked");
  EXPECT_FALSE(IsOpen(kStore));
  EXPECT_EQ(Gold(), gold + kPackGold);
  EXPECT_EQ(PlayerInventory::Load().gold, gold + kPackGold) << "saved at once";
  EXPECT_TRUE(bridge->Receiver().PendingPurchases().empty());
  EXPECT_FALSE(device->PendingPurchase());
  EXPECT_EQ(OpenedCount("PurchaseResultWindow"), 0);
  // The phone's side verifies the order first: its purchase milestone and the all-purchases one.
  int verified = 0;
  for (const auto& e : bridge->Log().Events())
    verified += e["name"] == "t_2_2_500_coin_iap_pay_499" || e["name"] == "t_2_2_all_iap_pay";
  EXPECT_EQ(verified, 2);

  Seconds(1);
  EXPECT_FALSE(IsOpen(kStore)) << "an answered purchase does not come back";
  bridge->Receiver().BuyCoinsOk_CallBack(std::to_string(kCoins500));  // a repeated delivery
  EXPECT_EQ(Gold(), gold + kPackGold);
}

TEST_F(StoreOverlayTest, EveryOtherEndGrantsNothingAndShowsItsResult) {
  struct Case {
    const char* how;
    std::function<void(StoreOverlayTest&)> end;
    int result;  // kind shown by the purchase result window: 3 cancelled, 4 error
  };
  const Case cases[] = {
      {"cancel", [](StoreOverlayTest& t) { t.Tap(kStore, "ButtonCancel"); }, 3},
      // The sheet offers no failure (a store's own fault): the device's failed answer, as a script gives it.
      {"fail",
       [](StoreOverlayTest& t) {
         t.device->ReportPurchase(StandInPurchaseOutcome::fail);
         PanelHelper::Instance().HideWindow(kStore);
       },
       4},
      {"back key", [](StoreOverlayTest& t) { t.BackKey(); }, 3},
      {"hidden without a choice", [](StoreOverlayTest& t) { PanelHelper::Instance().HideWindow(kStore); }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    opened.clear();
    int gold = Gold();
    StartPurchase();
    ASSERT_TRUE(IsOpen(kStore));
    c.end(*this);
    Frames(2);
    EXPECT_FALSE(IsOpen(kStore));
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(bridge->Receiver().PendingPurchases().empty()) << "the purchase in flight ended";
    ASSERT_EQ(OpenedCount("PurchaseResultWindow"), 1);
    EXPECT_EQ(opened.back().second["result"], c.result);
    // A late success for the ended purchase grants nothing.
    bridge->Receiver().BuyCoinsOk_CallBack(std::to_string(kCoins500));
    EXPECT_EQ(Gold(), gold);
  }
}

}  // namespace
}  // namespace pf::test
