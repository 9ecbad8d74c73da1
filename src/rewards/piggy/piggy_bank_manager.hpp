#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"

namespace pf {

// One bank level of the piggy bank's table.
struct PiggyBankLevel {
  int index = 0;
  std::string label;
  int cap = 0;        // the saving never exceeds it
  int threshold = 0;  // the saving from which the bank may be broken
  float price = 0;    // only whether it is zero matters: a free break
  bool levelUp = false;
};

// The piggy bank: every newly won star adds coins during a 7-day period, up to the current bank
// level's cap; from the threshold on the bank can be broken (store product 19, or free on some
// levels) and pays out the saving, and the next period starts at once on the next bank level. A
// period that ends unbroken loses its saving. Open from current level index 34.
class PiggyBankManager {
 public:
  static constexpr int kProduct = 19;
  static constexpr int kCoinsPerStar = 150;
  static constexpr int kPeriodDays = 7;
  static constexpr int kRepeatFrom = 12;  // after the 18th break the last six levels repeat
  static constexpr const char* kIsValidKey = "zvk_KeyIsValid_PiggyBankManager";
  static constexpr const char* kBuyCountKey = "zvk_KeyBuyCount_PiggyBankManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_PiggyBankManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_PiggyBankManager";
  static constexpr const char* kProgressKey = "zvk_KeyProgress_PiggyBankManager";
  static constexpr const char* kCanBuyKey = "zvk_KeyCanBuy_PiggyBankManager";
  static constexpr const char* kIsFullKey = "zvk_KeyIsFull_PiggyBankManager";
  static constexpr const char* kFirstRoundKey = "zvk_KeyFirstRound_PiggyBankManager";
  // The saving a started store purchase pays when it completes, whatever the period does
  // meanwhile; 0 while no purchase is waiting.
  static constexpr const char* kPendingBreakKey = "zvk_KeyPendingBreak_PiggyBankManager";

  static PiggyBankManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void CheckExpire();
  void Activate();

  const PiggyBankLevel& GetCurrentPiggyLevel() const;
  const std::vector<PiggyBankLevel>& GetLevels() const { return levels_; }
  // [0, threshold, cap] of the current level: the three marks of every progress bar.
  std::vector<int> GetMilestones() const;

  void AddProgress(int coins);
  bool CanBuy() const;
  bool IsFull() const;
  int GetRemainingSeconds() const;
  bool ShouldAutoPop() const;
  void IncreasePopCount();
  bool WasNotFullBefore() const;
  void SyncShownProgress() { shownProgress_ = progress_; }
  void SetProgress(int coins);

  // Pays the saving out, starts the next period on the next bank level and returns what was
  // paid (0: nothing to pay, nothing changed).
  int Break();
  // A store purchase of the break is starting: the saving it will pay is kept from now on.
  // False when the bank cannot be broken.
  bool BeginPurchase();
  // The store purchase completed: pays the kept saving (or, for a completion that started
  // elsewhere, the current one when breakable). 0 when nothing was due.
  int OnPurchased();
  // Nothing is due to a completion of the break product now (a repeat of a paid order).
  bool PurchaseHeld() const { return pendingBreak_ <= 0 && !CanBuy(); }

  bool IsValid() const { return isValid_; }
  int BuyCount() const { return buyCount_; }
  int Progress() const { return progress_; }
  int ShownProgress() const { return shownProgress_; }
  int PopCount() const { return popCount_; }
  int PendingBreak() const { return pendingBreak_; }
  UnixSeconds EndTime() const { return endTime_; }
  bool IsUnlocked() const;

 private:
  PiggyBankManager();
  void BuildTable();
  int PayOut(int coins);

  int buyCount_ = 0;
  bool isValid_ = false;
  UnixSeconds endTime_;
  int progress_ = 0;
  int shownProgress_ = 0;
  int popCount_ = 0;
  int pendingBreak_ = 0;
  std::vector<PiggyBankLevel> levels_;
};

}  // namespace pf
