#pragma once

namespace pf {

// The bell collect activities: windows, map rows and chain steps, the board's bells, the
// victory commit and the flight into the home button.
void RegisterCollectActivityFeature();

}  // namespace pf
