#pragma once
#include <functional>

namespace pf {

// What the treasure chest asks of the level screens, reached without including them: the level
// screens fill it. Empty: no chest milestone is left.
struct ChestLinks {
  // The first chest milestone past the prize level taken; 0 when none is left.
  std::function<int(int prizeLevel)> nextMilestone;
};

ChestLinks& ChestEntry();

}  // namespace pf
