/*
 * Connects the level-start windows to the rest of the game: each window's type name gets the
 * function that builds it, the shared feature links get the free booster offer, and two
 * rewarded-video placements get their payouts.
 */
#include "level_ui/start_windows.hpp"

#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/free_booster_before_window.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/mission_target_window.hpp"
#include "level_ui/start_prop_window.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {

void RegisterLevelStartWindows() {
  PanelHelper::RegisterWindow(MissionTargetWindow::kType, MissionTargetWindow::Fill);
  PanelHelper::RegisterWindow(StartPropWindow::kType, StartPropWindow::Fill);
  PanelHelper::RegisterWindow(FreeBoosterBeforeWindow::kType, FreeBoosterBeforeWindow::Fill);
  // Code that uses this link can make the offer without including the window's header.
  Links().offerFreeBoosterBefore = ShowFreeBoosterBeforeOffer;
}

// Neither handler captures anything, so the registrations depend on no open window.
void RegisterLevelStartVideos(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::missionTarget_ads, [] { MissionTargetWindow::PayGoalTipVideo(); });
  dispatch.Register(RewardedVideoPlacement::levelPreviewFreeProp, [] { PayFreeBoosterBeforeVideo(); });
}

}  // namespace pf
