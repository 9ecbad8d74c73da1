/*
 * Connects the deep-sea run to the map, the level screens and the rewarded video, and leaves the
 * rules to DeepSeaManager. On the map the Refresh functions should run before the Check functions,
 * which read the state they bring up to date. A Check function that returns true has opened a
 * window, and `next` is handed to that window as its close callback; on false the caller goes on
 * itself.
 */
#include "events/deep_sea/deep_sea_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/deep_sea/deep_sea_manager.hpp"
#include "events/deep_sea/deep_sea_windows.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {
namespace {

DeepSeaManager& M() { return DeepSeaManager::Instance(); }

// `closed` is captured by reference, so the lambda must run while OpenWindow is still on the
// stack.
bool OpenTrack(std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(DeepSeaWindow::kType, [&closed](Node* w) {
    if (auto* win = w ? w->GetComponent<DeepSeaWindow>() : nullptr) win->SetCloseCallback(std::move(closed));
  });
}

// The start offer; when it goes, the track follows if a run began.
bool OpenStart(std::function<void()> after) {
  return PanelHelper::Instance().OpenWindow(DeepSeaStartWindow::kType, [&after](Node* w) {
    auto* win = w ? w->GetComponent<DeepSeaStartWindow>() : nullptr;
    if (!win) return;
    win->SetCloseCallback([after = std::move(after)]() mutable {
      // IsValid is read when the offer closes, so a run begun in it counts. `after` is copied into
      // OpenTrack, not moved, because the next line still needs it if the track does not open.
      if (M().IsValid == 1 && OpenTrack(after)) return;
      if (after) after();
    });
  });
}

}  // namespace

void RegisterDeepSea() {
  PanelHelper::RegisterWindow(DeepSeaStartWindow::kType, DeepSeaStartWindow::Fill);
  PanelHelper::RegisterWindow(DeepSeaWindow::kType, DeepSeaWindow::Fill);
  PanelHelper::RegisterWindow(DeepSeaGetPrizeWindow::kType, DeepSeaGetPrizeWindow::Fill);
  PanelHelper::RegisterWindow(DeepSeaRuleWindow::kType, DeepSeaRuleWindow::Fill);
  PanelHelper::RegisterWindow(DeepSeaNoticeWindow::kType, DeepSeaNoticeWindow::Fill);
  DeepSeaLinks& links = DeepSeaEntry();
  links.closeRun = [] { M().CloseEvent(); };
  links.fillQuitPage = [](Node& page) { return DeepSeaPrizeElement::FillPrizePage(page, M().Progress); };
  links.openFromEntry = OpenDeepSeaFromEntry;
  links.progress = [] { return M().Progress; };
  links.addProgress = [] { M().AddProgress(); };
}

void RegisterDeepSeaVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::deep_sea_ads_to_start, [] {
    // The video starts the run through the offer window, so nothing happens once that window is
    // gone.
    if (DeepSeaStartWindow* w = DeepSeaStartWindow::Instance) w->OnStartClick();
  });
}

// The free try is renewed here, and CheckDeepSeaStart needs it, as CanAutoPopStart asks for
// FreeCount of at least 1. A run that is over with points survives ExpireIfOver and waits for
// CheckDeepSea.
void RefreshDeepSeaOnMap() {
  M().RecordOpenStatus();
  M().ExpireIfOver();
  M().RefreshDailyFreeCount();
}

void RefreshDeepSeaNoticeOnMap() {
  DeepSeaNoticeManager::Instance().ExpireIfOver();
  DeepSeaNoticeManager::Instance().RefreshOpenState();
}

bool CheckDeepSea(std::function<void()> next) {
  if (!M().MustClaim()) return false;
  return OpenTrack(std::move(next));
}

bool CheckDeepSeaNotice(std::function<void()> next) {
  if (!DeepSeaNoticeManager::Instance().CanPop()) return false;
  return PanelHelper::Instance().OpenWindow(DeepSeaNoticeWindow::kType, [&next](Node* w) {
    if (auto* win = w ? w->GetComponent<DeepSeaNoticeWindow>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

bool CheckDeepSeaStart(std::function<void()> next, bool fatherDayPackValid) {
  if (!M().CanAutoPopStart(fatherDayPackValid)) return false;
  return OpenStart(std::move(next));
}

void OpenDeepSeaFromEntry() {
  // The dates decide first: outside them the notice opens whatever IsValid says. A finished run
  // with points is reached through CheckDeepSea instead.
  if (M().IsInEventDates()) {
    if (M().IsValid == 1) OpenTrack(nullptr);
    else OpenStart(nullptr);
    return;
  }
  PanelHelper::Instance().OpenWindow(DeepSeaNoticeWindow::kType, [](Node* w) {
    if (auto* win = w ? w->GetComponent<DeepSeaNoticeWindow>() : nullptr) win->SetCloseCallback(nullptr);
  });
}

// Without a run AddProgress changes nothing, so this may be called for any first win.
void OnDeepSeaFirstWin() { M().AddProgress(); }

// CloseEvent acts only when IsValid is 1, and a manager that has not loaded still has 0, so
// without the load the saved run would live on.
void CloseDeepSeaAfterKilledLevel() {
  // Runs inside the player state's load, which may come before this manager's own load.
  M().LoadState();
  M().CloseEvent();
}

}  // namespace pf
