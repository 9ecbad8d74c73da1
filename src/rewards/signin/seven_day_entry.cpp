/*
 * Connects the seven-day window to the places that open it: the map's entry check, the home button
 * and the rewarded-video dispatch. Both ways of opening ask SevenDayManager whether a prize is due
 * and then go through OpenWindow, which counts the showing. The window type has to be registered
 * before either one can show it.
 */
#include "rewards/signin/seven_day_entry.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/sign_in_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "rewards/signin/seven_day_manager.hpp"
#include "rewards/signin/seven_day_prize_window.hpp"

namespace pf {
namespace {

bool OpenWindow(std::function<void()> closed) {
  // Openings from the home button count too, so after one of them the map check stays quiet for
  // the rest of the day.
  SevenDayManager::Instance().IncPopCount();
  return PanelHelper::Instance().OpenWindow(SevenDayPrizeWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<SevenDayPrizeWindow>() : nullptr) win->SetCloseCallback(std::move(closed));
  });
}

}  // namespace

bool CheckSevenDay(std::function<void()> next) {
  // ShouldPop must come before PopCount: it zeroes the count on a new day, and yesterday's count
  // would otherwise block today's pop.
  SevenDayManager& m = SevenDayManager::Instance();
  // By itself only once a day; the home button opens it whenever the prize is due.
  if (!m.ShouldPop() || m.PopCount() > 0) return false;
  return OpenWindow(std::move(next));
}

void RegisterSevenDayVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::signInPrizeDouble, [] {
    // The completion may arrive when no window exists, hence the check of Instance.
    if (SevenDayPrizeWindow* w = SevenDayPrizeWindow::Instance) w->OnAdDoubleRewarded();
  });
}

void RegisterSevenDay() {
  PanelHelper::RegisterWindow(SevenDayPrizeWindow::kType, SevenDayPrizeWindow::Fill);
  SignInEntry().homeButton = [] {
    if (SevenDayManager::Instance().ShouldPop()) OpenWindow(nullptr);
  };
  EntryLinks().sevenDayShouldPop = [] { return SevenDayManager::Instance().ShouldPop(); };
}

}  // namespace pf
