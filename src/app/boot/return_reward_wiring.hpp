#pragma once

namespace pf {

// Free-time start boosters: loaded with the strategy model, filled by bought packs, asked by
// the level screens.
void RegisterReturnReward();

}  // namespace pf
