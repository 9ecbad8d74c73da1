#pragma once

namespace pf {

// The holiday looks on the home, victory, fail, replay and level screens, and the Christmas
// tree and pack.
void RegisterSeasonalFeatures();
// The level preview's holiday variants (apart: its header and the fail screen's clash).
void RegisterPreviewLooks();

}  // namespace pf
