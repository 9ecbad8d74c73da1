#pragma once
#include <vector>

#include "player/reward_item.hpp"

namespace pf {

// What a dated event's prize holds; every count 0 when absent.
struct EventPrizeCounts {
  int gold = 0;
  int rocket = 0, bomb = 0, colorBall = 0;  // start boosters
  int hammer = 0, crossRocket = 0, ferrisWheel = 0;
  int infiniteLifeMinutes = 0;
  int lives = 0;
};

namespace event_prize {
// Into the inventory: the coins (reported as an activity gain), the boosters, lives above the
// usual cap, the inventory saved, then unlimited lives extended.
void Grant(const EventPrizeCounts& prize);
// How infinite lives read in a reward list: hours or days, or plain minutes.
enum class LifeText { hoursOrDays, minutes };
// One reward per positive count: coins, the three start boosters, the three in-level boosters,
// unlimited lives, lives.
std::vector<RewardItem> Rewards(const EventPrizeCounts& prize, LifeText life);
}  // namespace event_prize

}  // namespace pf
