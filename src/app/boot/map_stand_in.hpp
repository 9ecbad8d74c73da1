#pragma once

namespace pf {

// Until the level map is built, the map scene is its placeholder plus one button that plays the
// player's current level, the way the level preview's Play does, so every level can be reached.
void RegisterMapStandIn();

}  // namespace pf
