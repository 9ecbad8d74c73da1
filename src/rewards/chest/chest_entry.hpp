#pragma once

namespace pf {

class RewardedVideoDispatch;

// The treasure chest and present windows, opened by type name.
void RegisterChestWindows();
// The chest's OnceMore video pays the open chest that asked for it.
void RegisterChestVideo(RewardedVideoDispatch& dispatch);

}  // namespace pf
