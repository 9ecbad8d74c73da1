#pragma once
#include "engine/clock.hpp"

namespace pf {

class PlatformBridge;

// The level list's free-coin video (no offer sets its placement today); pays like the shop's.
class LvListAdsManager {
 public:
  explicit LvListAdsManager(PlatformBridge& bridge) : bridge_(bridge) {}
  void Load();
  void WatchAdsToGetCoin_LvList();
  int Count() const { return count_; }

 private:
  PlatformBridge& bridge_;
  UnixSeconds last_ads_to_coin_time_ = 0, tip_time_ = 0, last_reset_time_ = 0;
  int count_ = 0;
};

}  // namespace pf
