#pragma once
#include <functional>

namespace pf {

class RewardedVideoDispatch;

// Registers the free reward's window and fills its home-screen links.
void RegisterFreeReward();
void RegisterFreeRewardVideo(RewardedVideoDispatch& dispatch);
// The map's entry check: the window by itself once a run while a tier is open; true when it
// opened and will run `next` once it closes.
bool CheckFreeReward(std::function<void()> next);
// A completed video of the ladder: paid into the open window, or, with none, as a pop-up.
void OnFreeRewardVideo();

}  // namespace pf
