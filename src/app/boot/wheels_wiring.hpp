#pragma once

namespace pf {

// The prize wheel and the lucky draw: their windows, home entries, rows of the map's refresh,
// pop-up checks and the level results they follow; the treasure chest and present windows.
void RegisterWheelsFeature();

}  // namespace pf
