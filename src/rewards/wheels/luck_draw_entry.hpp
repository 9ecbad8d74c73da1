#pragma once
#include <functional>

namespace pf {

class RewardedVideoDispatch;

// The lucky draw's windows and the answers it gives the home screen and the level screens.
void RegisterLuckDraw();
void RegisterLuckDrawVideo(RewardedVideoDispatch& dispatch);
// The map's refresh rows of the draw and of its notice.
void RefreshLuckDrawOnMap();
void RefreshLuckDrawNoticeOnMap();
// The map's pop-up checks: the notice once in its period, the draw once per event (Continue
// mode). True when a window opened that runs `next` when it closes.
bool CheckLuckDrawNotice(std::function<void()> next);
bool CheckLuckDraw(std::function<void()> next);

}  // namespace pf
