#pragma once

namespace pf {

class RewardedVideoDispatch;

// The mini-game's windows, its home entry and the victory screen's unlock check.
void RegisterSmallGame();
// The doubling video pays into the live win window.
void RegisterSmallGameVideo(RewardedVideoDispatch& dispatch);
// After a won map level raised the current level index: adds the stages it unlocked; true when
// the stage unlocked at exactly that index waits and can be started from the unlock tip.
bool SmallGameUnlockedAt(int index);

}  // namespace pf
