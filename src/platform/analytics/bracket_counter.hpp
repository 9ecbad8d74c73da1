#pragma once
#include <functional>
#include <string>

#include "engine/clock.hpp"
#include "platform/analytics/sent_milestones.hpp"

namespace pf {

class PlatformBridge;

// An amount (purchases or gold) summed over a rolling week or a lifetime, reporting each
// bracket it enters once per window. Save keys: zvk_Key<Word>_<Class>.
class BracketCounter {
 public:
  struct Spec {
    std::string className;
    std::string valueWord;       // "CashNum" or "GoldNum"
    bool floatValue = false;     // a purchase amount in dollars, kept in whole cents
    bool rollingWeek = false;    // 168-hour window from its start
    std::function<bool()> gate;  // when set, amounts are taken only while it holds
    std::function<std::string(double total)> bracket;  // token, empty for none
    // A token reported once per window after the bracket, looked up when first sent; null for none.
    std::function<std::string()> alsoToken;
    std::string logPrefix;
  };

  BracketCounter(PlatformBridge& bridge, Spec spec);
  void Load();
  void CheckReset();
  void Add(double amount);
  double Total() const { return total_; }
  UnixSeconds StartTime() const { return start_; }
  const SentMilestones& Sent() const { return sent_; }

 private:
  std::string Key(const char* word) const;
  void SaveTotal();
  void SendMilestoneOnce(const std::string& token);
  PlatformBridge& bridge_;
  Spec spec_;
  SentMilestones sent_;
  double total_ = 0;
  UnixSeconds start_ = 0;
};

}  // namespace pf
