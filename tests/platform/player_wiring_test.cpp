#include "platform/player_wiring.hpp"

#include <algorithm>

#include "platform/analytics/purchase_milestones.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

class PlayerWiringTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The instances outlive a single test, so they are reset before any hook is filled or any save
    // is loaded.
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    FeatureAndStrategyManager::ResetInstanceForTest();
    PlatformHost host = Host();
    FillPlayerHooks(host);
    bridge = std::make_unique<PlatformBridge>(device, host);
    ConnectPlayerServices(*bridge);
    FeatureAndStrategyManager::Instance().Load();
    PlayerDataManager::Instance().Load();
    bridge->AppOpen().Load();
    bridge->Counters().Load();
    bridge->Tracking().Enable();
  }
  void TearDown() override {
    // Drops the services while the bridge they were connected to is still alive; the base TearDown
    // destroys it last.
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    FeatureAndStrategyManager::ResetInstanceForTest();
    PlatformTest::TearDown();
  }
};

TEST_F(PlayerWiringTest, FreeCoinVideoPaysIntoTheSavedInventoryAndFeedsTheGoldCounters) {
  int before = PlayerDataManager::Instance().Inventory().gold;
  bridge->Receiver().SetCurrentPlacement(RewardedVideoPlacement::freeCoin_ShopUI);
  bridge->Receiver().PlayVideoAds("");
  bridge->Pump();
  bridge->Receiver().PlayVideoComplete("true");  // a repeated delivery
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, before + kFreeCoinVideoReward);
  EXPECT_EQ(PlayerInventory::Load().gold, before + kFreeCoinVideoReward) << "saved at once";
  EXPECT_EQ(bridge->Counters().GoldGetInSevenDay().Total(), kFreeCoinVideoReward);
  EXPECT_EQ(CountEvent("coin_gain"), 1);
}

TEST_F(PlayerWiringTest, RestoreSetsTheAdRemovalFlagOnly) {
  int gold = PlayerDataManager::Instance().Inventory().gold;
  bridge->Receiver().RestoreBuyOk("");
  EXPECT_TRUE(bridge->Native().HasRemovedAds());
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, gold);
  EXPECT_EQ(CountEvent("pay"), 0);
}

TEST(PurchaseMilestones, ProductThenCountThenEveryPurchaseThenAFirstPurchaseByKind) {
  using V = std::vector<std::string>;
  // The first argument is the product, the second the number of the purchase. The first-purchase
  // name comes last, so back() picks it in the checks below. Count 5 still has a count name but no
  // first-purchase name, and count 6 has neither.
  EXPECT_EQ(PurchaseMilestoneNames(1, 1),
            (V{"2_150_coin_iap_pay_199", "1_allx1ts_iap_pay", "2_all_iap_pay", "2_nopayer_buy150conis_iap_pay"}));
  EXPECT_EQ(PurchaseMilestoneNames(0, 1).back(), "2_nopayer_buyremoveads_iap_pay");
  EXPECT_EQ(PurchaseMilestoneNames(6, 1).back(), "2_nopayer_buyconis_iap_pay");
  EXPECT_EQ(PurchaseMilestoneNames(12, 1).back(), "2_nopayer_buygift_iap_pay");
  EXPECT_EQ(PurchaseMilestoneNames(13, 1).back(), "2_nopayer_buypack_iap_pay");
  EXPECT_EQ(PurchaseMilestoneNames(19, 1).back(), "2_nopayer_buypiggybank_iap_pay");
  EXPECT_EQ(PurchaseMilestoneNames(21, 5), (V{"2_travelpass_iap_pay_5.99", "1_allx5ts_iap_pay", "2_all_iap_pay"}));
  EXPECT_EQ(PurchaseMilestoneNames(20, 6), (V{"2_purchasesteps_iap_pay_0.99", "2_all_iap_pay"}));
  EXPECT_EQ(PurchaseMilestoneNames(34, 1), (V{"1_allx1ts_iap_pay", "2_all_iap_pay"})) << "no product milestone";
}

TEST_F(PlayerWiringTest, AGrantedPurchaseReportsMilestonesPayResourcesAndTheNativeValues) {
  // This source answers for whatever id it is asked about, so buying index 1 grants 150 coins and
  // one hammer for 1.99.
  Services().packSources.push_back([](int id) -> std::optional<PackInfo> {
    PackInfo p;
    p.mCommodityId = id;
    p.mGold = 150;
    p.mHammer = 1;
    p.mPrice = 1.99f;
    return p;
  });
  // Empties the call record, so the native calls checked below come from the purchase and not from
  // the setup.
  device->TakeRecordedCalls();
  bridge->Receiver().BuyProductByIndex(1);
  bridge->Pump();
  for (const char* name : {"2_150_coin_iap_pay_199", "1_allx1ts_iap_pay", "2_all_iap_pay", "2_nopayer_buy150conis_iap_pay",
                           "2_2_all_iap_pay"})
    EXPECT_EQ(CountEvent(Milestone(name)), 1) << name;
  EXPECT_EQ(CountEvent("pay"), 1);
  int resources = 0;
  for (const auto& e : bridge->Log().Events())
    if (e["channel"] == "resource") {
      ++resources;
      EXPECT_EQ(e["flow"], 1);
      EXPECT_EQ(e["currency"], e["item_id"] == "coin" ? "coin" : "prop");
    }
  EXPECT_EQ(resources, 2) << "coins and the hammer";
  std::vector<std::string> calls;
  for (const auto& c : device->TakeRecordedCalls()) calls.push_back(c["call"]);
  // Compares only the end of a recorded call, so whatever stands before the method name does not
  // matter.
  auto has = [&](const std::string& tail) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.ends_with(tail); });
  };
  EXPECT_TRUE(has(".SetGoldNum"));
  EXPECT_TRUE(has(".SetTotalCash"));
}

TEST_F(PlayerWiringTest, ShownAdsCountInTheStrategyModelAndSendTheirMarks) {
  bridge->Receiver().SetCurrentPlacement(RewardedVideoPlacement::freeCoin_ShopUI);
  for (int i = 0; i < 2; ++i) {
    bridge->Receiver().PlayVideoAds("");
    bridge->Pump();
  }
  bridge->Native().ShowInterstitial();
  bridge->Pump();
  EXPECT_EQ(FeatureAndStrategyManager::Instance().Counter("videos"), 2);
  EXPECT_EQ(FeatureAndStrategyManager::Instance().Counter("interstitials"), 1);
  // The 2 counts channels, not videos: IS_watched_1 is also expected twice after a single
  // interstitial.
  EXPECT_EQ(CountEvent("RV_watched_2"), 2) << "attribution and design";
  EXPECT_EQ(CountEvent("IS_watched_1"), 2);
}

}  // namespace
}  // namespace pf::test
