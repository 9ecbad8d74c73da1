/*
 * Hooks the chest feature into the rest of the program: its two windows by type, and its rewarded
 * video by placement.
 */
#include "rewards/chest/chest_entry.hpp"

#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "rewards/chest/present_item_window.hpp"
#include "rewards/chest/treasure_chest_window.hpp"

namespace pf {

void RegisterChestWindows() {
  PanelHelper::RegisterWindow(TreasureChestWindow::kType, TreasureChestWindow::Fill);
  PanelHelper::RegisterWindow(PresentItemWindow::kType, PresentItemWindow::Fill);
}

void RegisterChestVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::treasureBoxAds, [] {
    // The window is looked up when the callback runs, not at registration; with none open, nothing
    // happens.
    if (TreasureChestWindow::Instance) TreasureChestWindow::Instance->RestartAfterAd();
  });
}

}  // namespace pf
