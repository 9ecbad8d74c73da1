#pragma once
#include <string>

#include "engine/clock.hpp"

namespace pf {

class PlatformBridge;

// Gold collected from working pets per calendar day, each bracket once a day.
class PetWorkGoldStatistics {
 public:
  explicit PetWorkGoldStatistics(PlatformBridge& bridge) : bridge_(bridge) {}
  void Load();
  void CheckReset();
  void AddGold(int amount);
  int Count() const { return count_; }

 private:
  PlatformBridge& bridge_;
  int count_ = 0;
  std::string sent_;
  UnixSeconds last_reset_time_ = 0;
};

}  // namespace pf
