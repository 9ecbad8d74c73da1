#pragma once
#include "engine/clock.hpp"

namespace pf {

class PlatformBridge;

// Coins paid by a rewarded video offered in the shop.
inline constexpr int kFreeCoinVideoReward = 250;

// The shop's free-coin video: pays 250 coins; counts the videos of the day.
class ShopAdsManager {
 public:
  explicit ShopAdsManager(PlatformBridge& bridge) : bridge_(bridge) {}
  void Load();
  // Called each time the shop panel is shown: a new calendar day zeroes the count.
  void ResetDaily();
  void WatchAdsToGetCoin_Shop();
  int Count() const { return count_; }
  UnixSeconds LastAdsToCoinTime() const { return last_ads_to_coin_time_; }
  UnixSeconds LastResetTime() const { return last_reset_time_; }

 private:
  PlatformBridge& bridge_;
  UnixSeconds last_ads_to_coin_time_ = 0, last_reset_time_ = 0;
  int count_ = 0;
};

// Pays the coins, stores the inventory, reports the gain and shows the coin pop-up; shared by
// both free-coin videos.
void PayFreeCoinVideo(PlatformBridge& bridge);

}  // namespace pf
