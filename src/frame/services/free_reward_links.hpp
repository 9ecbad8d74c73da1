#pragma once
#include <functional>

namespace pf {

// What the free reward offers the home screen, reached without including it: the feature fills
// it when it registers. Empty: its button does nothing.
struct FreeRewardLinks {
  // The home button's tap: the first video at once, or the window for the later tiers.
  std::function<void()> homeButton;
};

FreeRewardLinks& FreeRewardEntry();

}  // namespace pf
