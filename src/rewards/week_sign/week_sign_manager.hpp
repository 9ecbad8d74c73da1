#pragma once
#include <vector>

#include "engine/clock.hpp"

namespace pf {

// One day's prize of the week sign-in. Coins and extra coins are both gold.
struct WeekSignPrize {
  int day = 0;
  int coins = 0, extraCoins = 0, rockets = 0, bombs = 0, colourBalls = 0, hammers = 0, crossRockets = 0,
      ferrisWheels = 0, lives = 0, infiniteMinutes = 0;
  bool IsEmpty() const;
};

// A week of five prize days on a free and a paid track. It runs from its activation to the
// coming Sunday 23:59:59; each calendar day with a map visit adds one sign day, and the n-th
// sign day opens the prizes of day n - 1 (the paid one once the week gift is bought). Everything
// answers "off" while the feature's gate is closed.
class WeekSignManager {
 public:
  static constexpr const char* kIsValidKey = "zvk_KeyIsValid_WeekSignManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_WeekSignManager";
  static constexpr const char* kSignProgressKey = "zvk_KeySignProgress_WeekSignManager";
  static constexpr const char* kHasBuyKey = "zvk_KeyHasBuy_WeekSignManager";
  static constexpr const char* kLastSignTimeKey = "zvk_KeyLastSignTime_WeekSignManager";
  static constexpr const char* kOpenCountKey = "zvk_KeyOpenMonthSignUICount_WeekSignManager";
  static constexpr const char* kFreeClaimedKey = "zvk_KeyGetPrize_Free_WeekSignManager";
  static constexpr const char* kCashClaimedKey = "zvk_KeyGetPrize_Cash_WeekSignManager";
  static constexpr const char* kFirstActivationKey = "zvk_KeyFirstActivation_WeekSignManager";
  static constexpr int kDays = 5;
  static constexpr int kGiftProduct = 34;
  static constexpr int kGiftMilestoneDays = 21;

  static WeekSignManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  const std::vector<int>& GetFreeClaimed() const { return freeClaimed_; }
  const std::vector<int>& GetCashClaimed() const { return cashClaimed_; }
  const std::vector<WeekSignPrize>& GetFreePrizes() const { return freePrizes_; }
  const std::vector<WeekSignPrize>& GetCashPrizes() const { return cashPrizes_; }
  int Valid() const { return valid_; }
  int SignProgress() const { return signProgress_; }
  int HasBought() const { return hasBought_; }
  UnixSeconds EndTime() const { return endTime_; }

  // The end of the week activated at `now`: the coming Sunday (today on a Sunday) at 23:59:59.
  static UnixSeconds GetWeekEndTime(UnixSeconds now);
  bool IsWeekOver() const;
  void CheckExpire();
  void Activate();
  void SignToday();
  bool CanClaimFree(int day) const;
  bool CanClaimCash(int day) const;
  bool HasClaimablePrize() const;
  WeekSignPrize ClaimFree(int day);
  WeekSignPrize ClaimCash(int day);
  // Everything claimable, summed (coins include the extra coins).
  WeekSignPrize ClaimAll();
  int GetRemainingSeconds() const;
  void IncOpenCount();
  int OpenCount() const { return openCount_; }
  // Whether the week gift is on sale: a week runs and it is not bought yet.
  bool CanBuyGift() const;
  // The week gift's purchase completed.
  void SetBought();

 private:
  WeekSignManager() = default;
  WeekSignPrize Claim(int day, bool cash);
  void SaveClaimed(bool cash);
  int valid_ = 0, signProgress_ = 0, hasBought_ = 0, openCount_ = 0;
  UnixSeconds endTime_ = 0, lastSignTime_ = 0;
  std::vector<int> freeClaimed_, cashClaimed_;
  std::vector<WeekSignPrize> freePrizes_, cashPrizes_;
};

}  // namespace pf
