#pragma once
#include <array>
#include <vector>

#include "engine/clock.hpp"
#include "rewards/pass/pass_prize.hpp"

namespace pf {

// The season pass: 28 rows unlocked one after another by stars, each with a free prize and a
// paid one (after the pass product is bought). A pass runs 30 days from its activation, or
// ends at the midnight after its last prize was claimed, and starts again at once on the map.
// Open from current level index 8.
class PassManager {
 public:
  static constexpr int kRowCount = 28;
  static constexpr int kStarsPerRowStep = 3;  // row k (from 1) costs 3 k stars
  static constexpr int kPeriodDays = 30;
  static constexpr int kCoinsPerStar = 50;
  static constexpr int kProduct = 21;
  static constexpr const char* kIsValidKey = "zvk_KeyIsValid_PassManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_PassManager";
  static constexpr const char* kStarsKey = "zvk_KeyStarNum_PassManager";
  static constexpr const char* kHasBoughtKey = "zvk_KeyHasBuy_PassManager";
  static constexpr const char* kOpenMonthSignKey = "zvk_KeyOpenMonthSignUICount_PassManager";
  static constexpr const char* kResetTimeKey = "zvk_KeyResetActivityTime_PassManager";
  static constexpr const char* kFreeClaimedKey = "zvk_KeyGetPrize_Free_PassManager";
  static constexpr const char* kPaidClaimedKey = "zvk_KeyGetPrize_Cash_PassManager";

  struct RowProgress {
    int completedRows = 0;
    int starsInRow = 0;
    int rowCost = 1;
    friend bool operator==(const RowProgress&, const RowProgress&) = default;
  };

  static PassManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void LoadClaimedFlags();
  void Activate();
  void CheckExpire();
  bool IsPastEnd() const;
  int GetRemainingSeconds() const;
  void SetStars(int n);
  void AddStars(int n);
  // The pass product was bought: true the first time in a period, false when it already was
  // (a repeated or restored purchase), which then grants nothing.
  bool MarkBought();

  RowProgress GetRowProgress(int stars) const;
  RowProgress GetProgress() const { return GetRowProgress(stars_); }
  int GetCompletedRows() const { return GetProgress().completedRows; }
  bool CanClaimFree(int row, int completedRows) const;
  bool CanClaimPaid(int row, int completedRows) const;
  bool HasClaimableAt(int stars) const;
  bool HasClaimable() const { return HasClaimableAt(stars_); }
  bool AreAllPrizesClaimed() const;
  PassPrize ClaimFree(int row);
  PassPrize ClaimPaid(int row);
  PassPrize ClaimAll();
  void RefreshFashionRows();
  UnixSeconds GetNextMonthStart() const;
  void AddOpenMonthSignUICount();
  // Stars still missing in the row being filled, and their price in coins (0: none missing).
  int MissingStarsInRow() const;

  int IsValid() const { return isValid_; }
  int Stars() const { return stars_; }
  int HasBought() const { return hasBought_; }
  UnixSeconds EndTime() const { return endTime_; }
  UnixSeconds ResetTime() const { return resetTime_; }
  int OpenMonthSignUICount() const { return openMonthSignUICount_; }
  const std::vector<PassPrize>& FreeRows() const { return freeRows_; }
  const std::vector<PassPrize>& PaidRows() const { return paidRows_; }
  const std::vector<int>& FreeClaimed() const { return freeClaimed_; }
  const std::vector<int>& PaidClaimed() const { return paidClaimed_; }
  const std::array<int, kRowCount>& RowCosts() const { return rowCosts_; }

 private:
  PassManager();
  void BuildTables();
  bool IsUnlocked() const;
  PassPrize Claim(int row, bool paid);
  void End();

  int isValid_ = 0;
  UnixSeconds endTime_;
  UnixSeconds resetTime_;
  int stars_ = 0;
  int hasBought_ = 0;
  int openMonthSignUICount_ = 0;
  std::array<int, kRowCount> rowCosts_{};
  std::vector<PassPrize> freeRows_, paidRows_;
  std::vector<int> freeClaimed_, paidClaimed_;
};

}  // namespace pf
