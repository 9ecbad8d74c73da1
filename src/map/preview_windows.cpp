#include "map/preview_windows.hpp"

#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/buy_live_window.hpp"
#include "map/level_preview_window.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {

void RegisterPreviewWindows() {
  PanelHelper::RegisterWindow(LevelPreviewWindow::kType, LevelPreviewWindow::Fill);
  PanelHelper::RegisterWindow(BuyLiveWindow::kType, BuyLiveWindow::Fill);
  // Openers pass a close callback that does nothing: the window closes itself.
  Links().openBuyLives = [] { PanelHelper::Instance().OpenWindow(BuyLiveWindow::kType, [](Node*) {}); };
}

void RegisterPreviewVideos(RewardedVideoDispatch& dispatch) {
  // The life is paid whenever the window object exists; the window pays it once.
  dispatch.Register(RewardedVideoPlacement::watchAdsToAddLive, [] {
    if (BuyLiveWindow* w = BuyLiveWindow::Instance()) w->OnWatchAdsSuccess();
  });
}

}  // namespace pf
