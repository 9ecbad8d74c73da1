#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The map's level gift-box pop-up (free coins for a video): the day's claims and when it last
// popped. The daily claim limit is 0, so the pop-up stays switched off while counts are sane.
class GiftBoxLvPopManager : public Singleton<GiftBoxLvPopManager> {
 public:
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_GiftBoxLv";
  static constexpr const char* kCountKey = "zvk_KeyCount_GiftBoxLv";
  static constexpr const char* kLastPopTimeKey = "zvk_KeyLastPopTime_GiftBoxLv";
  static constexpr const char* kVideoName = "returnmain";
  static constexpr int kDailyClaimLimit = 0;
  // The day's claim limit is the game's setting under this key (0 when unset, which keeps the
  // pop-up off); the driver's `pref set` raises it to try the pop-up.
  static constexpr const char* kDailyLimitKey = "popfall_GiftBoxLvDailyLimit";
  static constexpr int kCoins = 250;
  static constexpr UnixSeconds kPopGapSeconds = 15 * 60;
  // Any gift-box offer, in a level or here, keeps the next one this far away.
  static constexpr UnixSeconds kOfferGapSeconds = 30;
  static constexpr double kNonPayerCash = 0.1;

  void Load();
  // A new calendar day zeroes the claims; a clock set back before the last reset changes nothing.
  void ResetDaily();
  bool ShouldPop() const;
  void MarkPopped();
  // The video paid: 250 coins to the player, one more claim today.
  void ClaimCoins();

  int ClaimCount() const { return claimCount_; }
  UnixSeconds LastResetTime() const { return lastResetTime_; }
  UnixSeconds LastPopTime() const { return lastPopTime_; }

 private:
  friend class Singleton<GiftBoxLvPopManager>;
  GiftBoxLvPopManager();
  UnixSeconds lastResetTime_;
  UnixSeconds lastPopTime_;
  UnixSeconds lastOfferTime_;  // this run only
  int claimCount_ = 0;
  int dailyLimit_ = kDailyClaimLimit;
};

}  // namespace pf
