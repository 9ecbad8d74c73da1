#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"

namespace pf {

// The fixed definition of one flower and its save keys.
struct FlowerFarmFlowerSave {
  int id = 0;
  int growMinutes = 0;
  int unlockLevel = 0;
  bool unlockByCash = false;
  int product = 0;
  std::string EndTimeKey() const { return "zvk_key_flower_end_time_" + std::to_string(id); }
  std::string UnlockByCashKey() const { return "zvk_key_flower_unlock_by_cash_" + std::to_string(id); }
  bool IsUnlocked() const;
};

// One flower as it grows: unlocked, and when it is ready.
struct FlowerFarmFlower {
  FlowerFarmFlowerSave definition;
  bool unlocked = false;
  UnixSeconds readyTime = 0;

  // Unlocks by level (or the cash key) and starts the grow timer the first time it is seen so.
  void Refresh();
  bool IsReady() const;
  int GetSecondsLeft() const;
  void RestartTimer();
};

struct FlowerFarmReward {
  int index = 0;
  int coins = 0, rocket = 0, bomb = 0, colourBall = 0, hammer = 0, crossRocket = 0, ferrisWheel = 0;
  int infiniteMinutes = 0;
  bool IsEmpty() const;
};

// Six flowers that unlock as levels are won; a grown flower pays its coins once and is planted
// again. The sixth unlocks only by its cash key.
class FlowerFarmManager {
 public:
  static FlowerFarmManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void BuildRewards();
  void BuildFlowers();
  void RefreshAll();
  std::vector<FlowerFarmFlower>& GetFlowers() { return flowers_; }
  FlowerFarmFlower* FindFlower(int id);
  bool HasReadyFlower() const;
  bool AnyUnlocked() const;
  // Pays a ready flower and plants it again; an empty reward otherwise.
  FlowerFarmReward Receive(int id);

 private:
  FlowerFarmManager() = default;
  std::vector<FlowerFarmFlowerSave> definitions_;
  std::vector<FlowerFarmReward> rewards_;
  std::vector<FlowerFarmFlower> flowers_;
};

}  // namespace pf
