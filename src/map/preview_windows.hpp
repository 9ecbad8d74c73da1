#pragma once

namespace pf {

class RewardedVideoDispatch;

// The level preview and the lives window, with the entries other features reach them by.
void RegisterPreviewWindows();
// The lives window's video payout (once the platform is up).
void RegisterPreviewVideos(RewardedVideoDispatch& dispatch);

}  // namespace pf
