/*
 * Joins the lucky draw to the rest of the game through link tables, window registration and the
 * rewarded video dispatch. The refresh functions bring the managers up to date on the map, and the
 * check functions then decide whether a window pops up and pass it the step to run on closing.
 */
#include "rewards/wheels/luck_draw_entry.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"
#include "rewards/wheels/luck_draw_side_windows.hpp"
#include "rewards/wheels/luck_draw_window.hpp"

namespace pf {
namespace {

LuckDrawManager& M() { return LuckDrawManager::Instance(); }

// The lambda writes to the local `w` by reference, so OpenWindow has to run it before returning.
// When false is returned, `closed` has not been handed to a window and the caller carries on by
// itself.
bool OpenDraw(bool onlyContinue, std::function<void()> closed) {
  LuckDrawWindow* w = nullptr;
  if (!PanelHelper::Instance().OpenWindow(LuckDrawWindow::kType,
                                          [&w](Node* n) { w = n ? n->GetComponent<LuckDrawWindow>() : nullptr; }))
    return false;
  if (w) w->Setup(onlyContinue, std::move(closed));
  return true;
}

bool OpenNotice(std::function<void()> closed) {
  LuckDrawNoticeWindow* w = nullptr;
  if (!PanelHelper::Instance().OpenWindow(LuckDrawNoticeWindow::kType,
                                          [&w](Node* n) { w = n ? n->GetComponent<LuckDrawNoticeWindow>() : nullptr; }))
    return false;
  // This window takes its callback through a field, where the draw window takes it through Setup.
  if (w) w->mCloseCallback = std::move(closed);
  return true;
}

}  // namespace

void RegisterLuckDraw() {
  PanelHelper::RegisterWindow(LuckDrawWindow::kType, LuckDrawWindow::Fill);
  PanelHelper::RegisterWindow(LuckDrawDetailWindow::kType, LuckDrawDetailWindow::Fill);
  PanelHelper::RegisterWindow(LuckDrawNoticeWindow::kType, LuckDrawNoticeWindow::Fill);
  // The same validity check goes into two tables, the home entry's and the draw's own, so a change
  // to it belongs in both.
  EntryLinks().luckDrawValid = [] { return M().IsValid(); };
  LuckDrawLinks& l = LuckDrawEntry();
  l.valid = [] { return M().IsValid(); };
  l.progress = [] { return M().Progress(); };
  l.tickets = [] { return M().TicketNum(); };
  l.currentGoal = [] { return M().GetCurrentStageGoal(); };
  l.previousGoal = [] { return M().GetStage(M().StageNum() - 1).goal; };
  l.addWinProgress = [] { return M().AddWinProgress(); };
  l.resetProgress = [] { M().ResetProgress(); };
  // Opened through the link, the draw gets false for onlyContinue; the automatic pop-up in
  // CheckLuckDraw passes true.
  l.openDraw = [](LuckDrawLinks::Done closed) { OpenDraw(false, std::move(closed)); };
  l.openNotice = [] { OpenNotice(nullptr); };
}

void RegisterLuckDrawVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::luckDraw_Ads, [] {
    // Looked up when the video pays out, not at registration, because the window can come and go
    // in between. With no active window the callback does nothing.
    LuckDrawWindow* w = LuckDrawWindow::Instance;
    if (w && w->GetNode().ActiveInHierarchy()) w->OnAdDrawRewarded();
  });
}

// Expiry is checked before activation, so an old round can end and a new one start in the same
// visit.
void RefreshLuckDrawOnMap() {
  M().CheckExpire();
  M().Activate();
  M().ResetDailyAdsCount();
  M().RefreshOnMap();
}

void RefreshLuckDrawNoticeOnMap() {
  LuckDrawNoticeManager& n = LuckDrawNoticeManager::Instance();
  n.CheckExpire();
  n.Activate();
}

bool CheckLuckDrawNotice(std::function<void()> next) {
  LuckDrawNoticeManager& n = LuckDrawNoticeManager::Instance();
  if (!n.ShouldPopUp()) return false;
  // Counted before the window opens, so the count does not depend on the result of OpenNotice.
  n.AddPopCount();
  return OpenNotice(std::move(next));
}

bool CheckLuckDraw(std::function<void()> next) {
  if (!M().ShouldPopUp()) return false;
  M().AddPopCount();
  // The result goes straight back, so the caller learns whether `next` now waits for the window to
  // close.
  return OpenDraw(true, std::move(next));
}

}  // namespace pf
