#pragma once

namespace pf {

// Until the level map is built, the map scene is its placeholder plus one button that plays the
// player's current level, the way the level preview's Play does, so every level can be reached;
// the banner shows as the map scene shows it.
void RegisterMapStandIn();
// Plays the player's current level the way the stand-in's button does.
void PlayMapLevelWithoutPreview();

}  // namespace pf
