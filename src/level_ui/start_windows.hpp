#pragma once

namespace pf {

class RewardedVideoDispatch;

// The level start's windows, by type name: the goal dialog, the start sequence and the free
// booster prompt.
void RegisterLevelStartWindows();
// The goal dialog's and the free booster prompt's video payouts.
void RegisterLevelStartVideos(RewardedVideoDispatch& dispatch);

}  // namespace pf
