#pragma once

namespace pf {

class RewardedVideoDispatch;

// The prize wheel's window and home-screen answers.
void RegisterTurnTable();
// Its video placement pays a spin to the open wheel that asked for it.
void RegisterTurnTableVideo(RewardedVideoDispatch& dispatch);
// The map's refresh of the wheel: the day's counters, then the remote strategy.
void RefreshTurnTableOnMap();

}  // namespace pf
