#pragma once

namespace pf {

// The holiday looks on the home, victory, fail, replay and level screens, and the Christmas
// tree and pack.
void RegisterSeasonalFeatures();

}  // namespace pf
