#pragma once
#include "engine/clock.hpp"

namespace pf {

// The watch-ad-to-play timer; read at start-up, nothing changes it yet.
class AdsToPlayManager {
 public:
  void Load();
  UnixSeconds LastAdsTime() const { return last_ads_time_; }

 private:
  UnixSeconds last_ads_time_ = 0;
};

}  // namespace pf
