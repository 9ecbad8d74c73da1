#pragma once
#include <memory>

#include "platform/analytics/bracket_counter.hpp"
#include "platform/analytics/cash_user_video_manager.hpp"
#include "platform/analytics/gold_num_while_app_open.hpp"
#include "platform/analytics/interval_counter.hpp"
#include "platform/analytics/pet_work_gold_statistics.hpp"

namespace pf {

class PlatformBridge;

// The twelve counters that report a milestone when what a player spends, gains, buys or
// watches enters a bracket, and the game events that feed them.
class AttributionCounters {
 public:
  explicit AttributionCounters(PlatformBridge& bridge);
  // In the loading scene's order.
  void Load();

  // Feeders.
  void OnGoldChanged(int old_balance, int new_balance);
  void OnPurchaseGranted(double price);
  void OnPetWorkGold(int amount) { pet_work_.AddGold(amount); }

  BracketCounter& CashNumInSevenDay() { return cash_week_; }
  BracketCounter& TotalCashNum() { return cash_total_; }
  BracketCounter& GoldGetInSevenDay() { return gold_get_week_; }
  BracketCounter& GoldPayInSevenDay() { return gold_pay_week_; }
  BracketCounter& GoldGetAtDay5To7() { return gold_get_day5to7_; }
  BracketCounter& GoldPayAtDay5To7() { return gold_pay_day5to7_; }
  GoldNumWhileAppOpen& GoldWhileAppOpen() { return gold_while_open_; }
  IntervalCounter& ChaPingNum() { return cha_ping_num_; }
  IntervalCounter& ChaPingStatistics() { return cha_ping_statistics_; }
  IntervalCounter& VideoStatistics() { return video_statistics_; }
  CashUserVideoManager& CashUserVideo() { return cash_user_video_; }
  PetWorkGoldStatistics& PetWorkGold() { return pet_work_; }

 private:
  BracketCounter cash_week_, cash_total_, gold_get_week_, gold_pay_week_, gold_get_day5to7_, gold_pay_day5to7_;
  GoldNumWhileAppOpen gold_while_open_;
  IntervalCounter cha_ping_num_, cha_ping_statistics_, video_statistics_;
  CashUserVideoManager cash_user_video_;
  PetWorkGoldStatistics pet_work_;
};

}  // namespace pf
