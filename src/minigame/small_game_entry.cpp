/*
 * Hooks the mini-game into the rest of the program by registering its windows, its scene and the
 * callbacks other code reaches it through. The rewarded video handler is registered separately,
 * because it needs the dispatch object passed in.
 */
#include "minigame/small_game_entry.hpp"

#include "frame/services/home_entry_links.hpp"
#include "frame/services/minigame_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "minigame/small_game_end_windows.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/small_game_notice_window.hpp"
#include "minigame/small_game_scene.hpp"
#include "engine/scene/scene_registry.hpp"
#include "minigame/small_game_preview_window.hpp"
#include "minigame/small_game_unlock_tip_window.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {

bool SmallGameUnlockedAt(int index) {
  SmallGameManager& m = SmallGameManager::Instance();
  // Must run before the two queries below, so that stages the new level has unlocked are already
  // in the list they read.
  m.RefreshUnDone();
  // The tip plays the stage added last.
  return m.IsUnDoneAtLevel(index) && m.GetStage(m.GetLastUnDone()) != nullptr;
}

void RegisterSmallGameVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::mini_game_double, [] {
    // The window is looked up when the video pays, not at registration. If it has been destroyed
    // by then, nothing happens.
    if (SmallGameWinWindow* w = SmallGameWinWindow::Instance()) w->CollectReward();
  });
}

void RegisterSmallGame() {
  PanelHelper::RegisterWindow(SmallGamePreviewWindow::kType, SmallGamePreviewWindow::Fill);
  PanelHelper::RegisterWindow(SmallGameUnlockTipWindow::kType, SmallGameUnlockTipWindow::Fill);
  PanelHelper::RegisterWindow(SmallGameWinWindow::kType, SmallGameWinWindow::Fill);
  PanelHelper::RegisterWindow(SmallGameFailWindow::kType, SmallGameFailWindow::Fill);
  PanelHelper::RegisterWindow(SmallGameWindow::kType, SmallGameWindow::Fill);
  PanelHelper::RegisterWindow(SmallGameNoticeWindow::kType, SmallGameNoticeWindow::Fill);
  PanelHelper::RegisterWindow(SmallGameEntryButton::kType, SmallGameEntryButton::Fill);
  SceneRegistry::Register(SmallGameRunningManager::kSceneName, SmallGameRunningManager::kBuildIndex,
                          SmallGameRunningManager::Build);
  // Asks the manager on each call, so the caller gets the current first waiting stage and not the
  // one at registration.
  EntryLinks().smallGameFirstUnDone = [] { return SmallGameManager::Instance().GetFirstUnDone(); };
  MiniGameEntry().unlockedAt = SmallGameUnlockedAt;
}

}  // namespace pf
