#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/commodities/commodity_info.hpp"

namespace pf {

// What the bridge needs from the rest of the game: the player state, the window manager,
// the shop catalogue, interstitial pacing and the server-time manager. The app fills these
// when it starts; every hook has a harmless default so the bridge runs on its own.
struct PlatformHost {
  // Player state.
  std::function<int()> currentLevelIndex = [] { return 0; };
  std::function<int()> levelInPlayNumber = [] { return 0; };  // 0 while no level is loaded
  std::function<int()> gold = [] { return 0; };
  // Adds coins, stores the inventory and reports the gain under the source.
  std::function<void(int amount, const std::string& source)> addGold = [](int, const std::string&) {};
  std::function<bool()> hasRemovedAds = [] { return false; };
  std::function<double()> lifetimePurchases = [] { return 0.0; };
  // Grants catalogue product i (coins, packs, ad removal ...) and reports the purchase.
  std::function<void(int index)> buyShopItem = [](int) {};
  // A restored order: sets the ad-removal flag only, with no coins and no purchase report.
  std::function<void()> restoreRemoveAds = [] {};
  // Single-field updates of the player's cloud record (sent only while logged in).
  std::function<void(const nlohmann::json& body)> uploadUserField = [](const nlohmann::json&) {};
  // The player's whole record on the server: read it back after a login (the reply comes to the
  // receiver's RefreshProgress or AddUser), and the first full upload of the local state.
  std::function<void()> readUserRecord = [] {};
  std::function<void(const std::string& data)> firstAddUser = [](const std::string&) {};
  // The order ids this player has redeemed, which the cloud record mirrors.
  std::function<std::vector<std::string>()> redeemedOrders = [] { return std::vector<std::string>(); };
  // The map shows the avatar on this level without a walk (after a restore).
  std::function<void(int level)> showLevelOnMap = [](int) {};

  // Windows, by type name.
  std::function<void(const std::string& window, const nlohmann::json& setup)> openWindow =
      [](const std::string&, const nlohmann::json&) {};
  std::function<void(const std::string& window)> hideWindow = [](const std::string&) {};
  std::function<bool(const std::string& window)> isWindowShown = [](const std::string&) { return false; };
  std::function<void(const std::string& window)> refreshWindow = [](const std::string&) {};
  std::function<std::string(const std::string& key)> text = [](const std::string&) { return std::string(); };

  // Shop, pacing, time, the feature-and-strategy model.
  std::function<int()> catalogueSize = [] { return CommodityCatalog::kCommodityCount; };
  std::function<void(const std::vector<CommodityInfo>&)> setStoreProducts = [](const std::vector<CommodityInfo>&) {};
  std::function<std::string()> buildPurchaseState = [] { return std::string(); };
  std::function<bool()> interstitialAllowed = [] { return true; };
  std::function<void()> interstitialShown = [] {};
  std::function<void()> addInterstitialCount = [] {};
  std::function<void()> addRewardedCount = [] {};
  // The server's local wall-clock time, as seconds of a UTC-less civil time.
  std::function<void(UnixSeconds server_local)> onServerTime = [](UnixSeconds) {};
};

}  // namespace pf
