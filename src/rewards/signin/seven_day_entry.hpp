#pragma once
#include <functional>

namespace pf {

class RewardedVideoDispatch;

// Registers the seven-day window and fills the home screen's links.
void RegisterSevenDay();
void RegisterSevenDayVideo(RewardedVideoDispatch& dispatch);
// The map's entry check: the window by itself once a calendar day while today's prize is due;
// true when it opened and will run `next` once today's claim is shown.
bool CheckSevenDay(std::function<void()> next);

}  // namespace pf
