#pragma once

namespace pf {

// The star competitions: their refresh rows and pop-up chain steps on the map, the victory
// screen's stars and the preview's mask.
void RegisterStarCompetitionFeature();

}  // namespace pf
