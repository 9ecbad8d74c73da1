#pragma once
#include "engine/clock.hpp"

namespace pf {

// The lifetime milestones every video-offer counter reports.
bool IsVideoCountMilestone(int n);
// Sends prefix + n as an attribution and design event when n is a milestone.
void SendVideoCountMilestone(const char* prefix, int n);

// The counts behind a rewarded-video offer, each saved at once under the offer's own keys: the
// videos that paid over the player's life, the offers shown today (zeroed on the first check of
// a new calendar day), and the times of the last reset and the last offer.
class VideoOfferCounter {
 public:
  struct Keys {
    const char* totalCount;
    const char* showCount;
    const char* lastResetTime;
    const char* lastAdsTime;
    const char* eventPrefix;  // of the lifetime milestones
  };
  explicit VideoOfferCounter(Keys keys) : keys_(keys) {}

  void Load();
  // A new calendar day zeroes today's count; a clock set back before the last reset keeps it.
  void ResetDaily();
  // Below today's cap and more than `gapSeconds` since the last offer; a clock set back before
  // the last offer waits until it has caught up. A negative cap never offers.
  bool WithinLimits(int maxPerDay, int gapSeconds) const;
  void SetShowCount(int n);
  void MarkShown();
  void SetTotalCount(int n);

  int ShowCount() const { return showCount_; }
  int TotalCount() const { return totalCount_; }
  UnixSeconds LastResetTime() const { return lastResetTime_; }
  UnixSeconds LastAdsTime() const { return lastAdsTime_; }

 private:
  Keys keys_;
  int totalCount_ = 0;
  int showCount_ = 0;
  UnixSeconds lastResetTime_ = 0;
  UnixSeconds lastAdsTime_ = 0;
};

}  // namespace pf
