#include "platform/player_wiring.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

class PlayerWiringTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    PlatformHost host = Host();
    FillPlayerHooks(host);
    bridge = std::make_unique<PlatformBridge>(device, host);
    ConnectPlayerServices(*bridge);
    PlayerDataManager::Instance().Load();
    bridge->AppOpen().Load();
    bridge->Counters().Load();
    bridge->Tracking().Enable();
  }
  void TearDown() override {
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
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

}  // namespace
}  // namespace pf::test
