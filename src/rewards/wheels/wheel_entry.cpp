/*
 * Hooks the prize wheel into the window registry, the home-screen links, the rewarded-video
 * dispatch and the map refresh.
 */
#include "rewards/wheels/wheel_entry.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "rewards/wheels/turn_table_manager.hpp"
#include "rewards/wheels/turn_table_window.hpp"

namespace pf {

void RegisterTurnTable() {
  PanelHelper::RegisterWindow(TurnTableWindow::kType, TurnTableWindow::Fill);
  EntryLinks().turnTableCanSpinFree = [] { return TurnTableManager::Instance().IsAdSpinAvailable(); };
}

void RegisterTurnTableVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::turnTableAds, [] {
    // Looked up when the video pays, not captured at registration, because the window may have
    // opened or closed since. With no window, or one not active in the hierarchy, nothing is
    // called.
    TurnTableWindow* w = TurnTableWindow::Instance;
    if (w && w->GetNode().ActiveInHierarchy()) w->OnAdSpinRewarded();
  });
}

void RefreshTurnTableOnMap() {
  TurnTableManager& m = TurnTableManager::Instance();
  m.ResetDailyCounts();
  m.LoadStrategy();
}

}  // namespace pf
