#pragma once

namespace pf {

// The mini-game: its windows and home entry, what it asks of the level screens (the timed
// levels, starting a level in place, the victory screen), and its daily reset on the map.
void RegisterMiniGameFeature();

}  // namespace pf
