#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "player/commodities/commodity_info.hpp"

namespace pf {

class PlatformBridge;

// Listens to the publisher SDK's events and turns each into a receiver call or a flag the
// native bridge reads; shows interstitials after asking the pacing; starts the store and,
// by remote configuration, push notifications.
class TessarSdk {
 public:
  explicit TessarSdk(PlatformBridge& bridge);

  // Store initialisation and push notifications (the glue object's start).
  void Start();
  // One SDK event as the device reports it. False (and logged) for an unknown event.
  bool OnSdkEvent(const std::string& event, const std::string& arg);

  bool IsBannerLoaded() const { return banner_loaded_; }
  void ShowInterstitialWithReason(const std::string& reason);
  // Commodity id of a store product, through the active store's id table; -1 when none.
  int FindCommodityId(const std::string& product_id);
  void SetLevel(int level) { level_ = level; }
  int Level() const { return level_; }

  // The store's products as the receiver's price list.
  static std::vector<CommodityInfo> PriceList(const std::string& products_json);

 private:
  void OnPurchaseSuccessForProduct(const std::string& arg);
  void OnPurchaseFailedWithError(const std::string& arg);
  PlatformBridge& bridge_;
  int level_ = 1;
  UnixSeconds last_interstitial_time_ = 0;
  bool banner_loaded_ = false;
};

}  // namespace pf
