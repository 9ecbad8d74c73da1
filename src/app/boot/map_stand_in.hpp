#pragma once

namespace pf {

// Until the level preview is in the game, the home screen's Play starts the player's current
// level at once, the way the preview's Play does without chosen boosters: the win-streak
// bombs, the free-booster offer, then the switch to the level.
void PlayMapLevelWithoutPreview();

}  // namespace pf
