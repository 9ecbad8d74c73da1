/*
 * Pairs the type name of each of four windows with the static Fill that builds it and hands the
 * pairs to PanelHelper; no window is opened here.
 */
#include "platform/social/social_windows.hpp"

#include "frame/windows/panel_helper.hpp"
#include "platform/social/facebook_prize.hpp"
#include "platform/social/login_windows.hpp"
#include "platform/social/refresh_user_data_window.hpp"

namespace pf {

void RegisterSocialWindows() {
  PanelHelper::RegisterWindow(LogInWindow::kType, LogInWindow::Fill);
  PanelHelper::RegisterWindow(LogInFailWindow::kType, LogInFailWindow::Fill);
  PanelHelper::RegisterWindow(FaceBookPrizeWindow::kType, FaceBookPrizeWindow::Fill);
  PanelHelper::RegisterWindow(RefreshUserDataWindow::kType, RefreshUserDataWindow::Fill);
}

}  // namespace pf
