/*
 * Binds each window type at the end of a won level to the function that fills it, and the level
 * chest's rewarded-video placement to its payout, so the window and video systems reach these
 * classes through callbacks.
 */
#include "level_ui/victory_windows.hpp"

#include "frame/windows/panel_helper.hpp"
#include "level_ui/end_rocket_window.hpp"
#include "level_ui/level_chest_window.hpp"
#include "level_ui/victory_window.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {

void RegisterVictoryWindows() {
  PanelHelper::RegisterWindow(EndRocketWindow::kType, EndRocketWindow::Fill);
  PanelHelper::RegisterWindow(VictoryWindow::kType, VictoryWindow::Fill);
  PanelHelper::RegisterWindow(LevelChestWindow::kType, LevelChestWindow::Fill);
}

void RegisterVictoryVideos(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::levelChestAds, [] { LevelChestWindow::PayVideo(); });
}

}  // namespace pf
