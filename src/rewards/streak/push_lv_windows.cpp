/*
 * Ties each win streak window's type name to the function that fills it, and forwards the opening
 * of the prize tip to its window class.
 */
#include "rewards/streak/push_lv_windows.hpp"

#include "frame/windows/panel_helper.hpp"
#include "rewards/streak/push_lv_side_windows.hpp"
#include "rewards/streak/push_lv_tip_window_prize.hpp"

namespace pf {

void RegisterPushLvWindows() {
  PanelHelper::RegisterWindow(PushLvTipWindow_Prize::kType, PushLvTipWindow_Prize::Fill);
  PanelHelper::RegisterWindow(TollaPushLvWindow::kType, TollaPushLvWindow::Fill);
  PanelHelper::RegisterWindow(PushLvTipWindow_1::kType, PushLvTipWindow_1::Fill);
  PanelHelper::RegisterWindow(PushLvTipWindow_2::kType, PushLvTipWindow_2::Fill);
  PanelHelper::RegisterWindow(PushLvTipWindow_3::kType, PushLvTipWindow_3::Fill);
}

bool OpenPushLvPrizeTip(std::function<void()> play, std::function<void()> continued) {
  // Both callbacks are moved on, so the arguments are spent here; false comes back when the window
  // could not open.
  return PushLvTipWindow_Prize::Open(std::move(play), std::move(continued));
}

}  // namespace pf
