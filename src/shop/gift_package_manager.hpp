#pragma once
#include <optional>
#include <vector>

#include "engine/clock.hpp"
#include "player/pack_info.hpp"

namespace pf {

// The time-limited gift: six packs (commodities 13 to 18) offered one at a time for 24 hours,
// the next three hours after one ends or is bought; buying moves the sequence on, after the
// sixth a random one of 14 to 18 comes up. State under seven keys, saved at each change.
class GiftPackageManager {
 public:
  static constexpr int kGiftCount = 6;
  static constexpr int kFirstCommodity = 13;
  static constexpr int kOfferSeconds = 24 * 3600;
  static constexpr int kGapAfterEndSeconds = 27 * 3600;  // from the appear time: 3 h after it ended
  static constexpr int kGapAfterBuySeconds = 3 * 3600;
  static constexpr int kPopGapSeconds = 10 * 60;
  static constexpr int kMaxPopsPerDay = 3;
  static constexpr const char* kProgressKey = "keyCurrentProgress_GiftPackage";
  static constexpr const char* kLastResetKey = "keyLastResetTime_GiftPackage";
  static constexpr const char* kOpensTodayKey = "KeyOpenCountToday_GiftPackage";
  static constexpr const char* kLastPopKey = "keyLastPopTime_GiftPackage";
  static constexpr const char* kCurrentGiftKey = "keyCurrentGiftID_GiftPackage";
  static constexpr const char* kAppearKey = "keyGiftAppearTime_GiftPackage";
  static constexpr const char* kPopsTodayKey = "keyPopCountToday_GiftPackage";
  static constexpr const char* kNameKeys[kGiftCount] = {"Beginner'sBundle", "MegaBundle",  "LuxuryBundle",
                                                         "SuperBundle",      "GiantBundle", "Champion'sBundle"};

  static GiftPackageManager& Instance();
  static void ResetInstanceForTest();

  // Start-up: reads the keys, builds the gifts, the daily reset, counts this app start.
  void Load();
  void BuildGifts();
  // A new calendar day resets the counters, opens today becoming `openCount`.
  void ResetDaily(int openCount);
  // Seconds left of the gift on offer, or -1; starts a due gift and ends an expired one.
  int GetRemainingSeconds();
  bool ShouldPop();
  void RecordPop();
  std::optional<PackInfo> GetCurrentGift() const;
  std::optional<PackInfo> GetGift(int commodityId) const;
  void OnGiftBought();
  void DelayNextGift();

  int Progress() const { return progress_; }
  int CurrentGiftIndex() const { return current_; }
  int OpensToday() const { return opensToday_; }
  int PopsToday() const { return popsToday_; }
  UnixSeconds AppearTime() const { return appear_; }
  const std::vector<PackInfo>& Gifts() const { return gifts_; }

 private:
  GiftPackageManager() = default;
  void Save() const;

  int progress_ = 0;
  UnixSeconds lastReset_ = 0;
  int opensToday_ = 0;
  UnixSeconds lastPop_ = 0;
  int current_ = -1;
  UnixSeconds appear_ = 0;
  int popsToday_ = 0;
  std::vector<PackInfo> gifts_;
};

// A gift or revive pack: no badges, no coupons.
PackInfo MakeOfferPack(int commodityId, int rocket, int bomb, int ball, int hammer, int crossRocket, int ferrisWheel,
                       float lifeHours, double price, bool removeAds, int gold, int petPower);

}  // namespace pf
