#pragma once

namespace pf {

class RewardedVideoDispatch;

// The end of a won level: the bonus, the victory screen and the level chest.
void RegisterVictoryWindows();
void RegisterVictoryVideos(RewardedVideoDispatch& dispatch);

}  // namespace pf
