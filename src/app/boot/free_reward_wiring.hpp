#pragma once

namespace pf {

// The free reward: its window, video and home button, and its step in the map's entry checks.
void RegisterFreeRewardFeature();

}  // namespace pf
