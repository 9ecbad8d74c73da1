#pragma once

namespace pf {

// Until the level map is built, the map scene is its placeholder plus one button that opens the
// level preview of the player's current level, so every level can be reached; the banner shows
// as the map scene shows it.
void RegisterMapStandIn();

}  // namespace pf
