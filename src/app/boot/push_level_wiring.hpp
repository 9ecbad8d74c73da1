#pragma once

namespace pf {

// The push-level events: the series runs (Christmas tree and New Year fireworks) with their
// notice, and the Mother's Day track with its notice: their managers in the start-up list and
// the map's refresh, their steps of the map's pop-ups, their windows, and the won, lost and quit
// levels they follow.
void RegisterPushLevelEvents();

}  // namespace pf
