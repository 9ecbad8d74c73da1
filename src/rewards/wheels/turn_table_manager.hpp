#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "player/reward_item.hpp"

namespace pf {

enum class ETurnTableStrategy { A = 0, B = 1, C = 2 };
enum class TurnTableSpinKind { free = 0, ads = 1, gold = 2 };

struct TurnTableSlot {
  int id = 0;
  ItemKind kind = ItemKind::none;
  int count = 0;  // minutes for infinite lives
  std::string iconName;
  IconSize iconSize;
};

// The home screen's eight-slot prize wheel: slots and weights, the prize draw and grant, the coin
// price and the video rule of the remote strategy, and the daily and lifetime advert counters.
class TurnTableManager {
 public:
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_TurnTable";
  static constexpr const char* kLastAdShowTimeKey = "_KeyLastAds_Show_Time_TurnTableManager";
  static constexpr const char* kDailyShowCountKey = "_KeyAds_Show_Count_OneDay_TurnTableManager";
  static constexpr const char* kDailyCoinSpinCountKey = "_KeyAds_Watch_Count_OneDay_TurnTableManager";
  static constexpr const char* kTotalAdsCountKey = "zvk_KeyTotalAdsCount_TurnTableManager";
  static constexpr const char* kStrategyName = "wheelRV_strategy";
  static constexpr const char* kMaxTimeName = "wheelRV_maxTime";
  static constexpr const char* kFrequencyName = "wheelRV_frequency";
  static constexpr int kSlotCount = 8;
  static constexpr int kTotalWeight = 100;

  static TurnTableManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void LoadStrategy();
  // Zeroes the daily counters on a new calendar day; a clock set back before the last reset
  // leaves them as they are.
  void ResetDailyCounts();

  const std::vector<TurnTableSlot>& GetSlots() const { return slots_; }
  const TurnTableSlot* GetSlot(int id) const;
  // A slot drawn by weight; SlotForRoll maps a roll 0..99 to it.
  int DrawSlot() const;
  static int SlotForRoll(int roll);
  void GrantPrize(int slotId, TurnTableSpinKind kind) const;

  int GetSpinPrice() const;
  bool IsAdSpinAvailable() const;
  void MarkAdShown();

  ETurnTableStrategy Strategy() const { return strategy_; }
  static ETurnTableStrategy ParseStrategy(const std::string& text);
  int DailyShowCount() const { return dailyShowCount_; }
  int DailyCoinSpinCount() const { return dailyCoinSpinCount_; }
  int TotalAdsCount() const { return totalAdsCount_; }
  void SetDailyShowCount(int n);
  void SetDailyCoinSpinCount(int n);
  // Video spins since installation; 1, 3, 5 and 10 are reported once each.
  void SetTotalAdsCount(int n);

 private:
  TurnTableManager() = default;
  std::vector<TurnTableSlot> slots_;
  UnixSeconds lastReset_ = 0, lastAdShow_ = 0;
  int totalAdsCount_ = 0, dailyShowCount_ = 0, dailyCoinSpinCount_ = 0;
  ETurnTableStrategy strategy_ = ETurnTableStrategy::C;
};

}  // namespace pf
