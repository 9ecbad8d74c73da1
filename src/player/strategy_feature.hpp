#pragma once

namespace pf {

// Features and strategies of the adaptive model; ids come from the remote tables.
enum class StrategyFeature : int {
  none = 0,
  auto_next_level = 1,
  no_ads_double = 2,
  no_ads_reward = 3,
  showGiftPackWhileFail = 4,
  add_5_moves_ads = 5,
  Reduce_Difficulty_1 = 6,
  Reduce_Difficulty_2 = 7,
  Reduce_Difficulty_3 = 8,
  Increase_Difficulty_0 = 9,
  Increase_Difficulty_1 = 10,
  Increase_Difficulty_2 = 11,
  Increase_Difficulty_3 = 12,
};
// The reward features call the same list by this name.
using FeatureId = StrategyFeature;

}  // namespace pf
