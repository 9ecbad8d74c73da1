#pragma once

namespace pf {

// The guide windows, and what they reach of the level: the HUD, the timed HUD, the mine's cover
// and the booster slots.
void RegisterTutorials();

}  // namespace pf
