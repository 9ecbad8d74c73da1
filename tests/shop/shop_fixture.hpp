#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/preferences.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/commodities/shop_wiring.hpp"
#include "player/player_fixture.hpp"
#include "shop/gift_package_manager.hpp"
#include "shop/order_inquire_manager.hpp"
#include "shop/relive_pack_manager.hpp"

namespace pf::test {

// The player state, a headless phone with the shipped store, and the shop's managers.
class ShopFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    StandInSettings settings;
    settings.catalog = LoadStandInCatalog();
    device = std::make_shared<HeadlessDevice>(settings);
    SetPlatform(std::make_shared<PlatformBridge>(device));
    // Reset once the new platform is in place, so that no catalog from an earlier test's device is
    // carried over.
    CommodityCatalog::ResetInstanceForTest();
    PackTable::Instance().Init();
    ConnectShopToPlayer();
    LoadShop();
  }
  void TearDown() override {
    GiftPackageManager::ResetInstanceForTest();
    RelivePackManager::ResetInstanceForTest();
    OrderInquireManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // A new app start on the same saves.
  void LoadShop() {
    GiftPackageManager::ResetInstanceForTest();
    RelivePackManager::ResetInstanceForTest();
    OrderInquireManager::ResetInstanceForTest();
    GiftPackageManager::Instance().Load();
    RelivePackManager::Instance().Load();
    OrderInquireManager::Instance().Load();
  }
  // Gives three stars to levels 0 to index - 1, so ReachLevel(20) finishes levels 0 to 19.
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Looked up on each call, so it stays usable after LoadShop has reset the instance.
  GiftPackageManager& Gifts() { return GiftPackageManager::Instance(); }
  std::shared_ptr<HeadlessDevice> device;
};

}  // namespace pf::test
