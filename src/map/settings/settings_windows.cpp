/*
 * Registers the settings, language and version-update windows with PanelHelper, pairing a type
 * name with the static Fill function that builds the window's content, so a window has to be
 * registered here before code asks for it by name.
 */
#include "map/settings/settings_windows.hpp"

#include "frame/services/developer_build.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/settings/language_switch_window.hpp"
#include "map/settings/setting_window.hpp"
#include "map/version_update/new_version_tip_window.hpp"
#include "map/version_update/version_update_info_widget.hpp"
#include "map/version_update/version_update_prize_window.hpp"
#include "map/version_update/version_update_window.hpp"

namespace pf {

void RegisterSettingsWindows() {
  PanelHelper::RegisterWindow(SettingWindow::kType, SettingWindow::Fill);
  PanelHelper::RegisterWindow(LanguageSwitchWindow::kType, LanguageSwitchWindow::Fill);
  PanelHelper::RegisterWindow(VersionUpdateWindow::kType, VersionUpdateWindow::Fill);
  PanelHelper::RegisterWindow(VersionUpdatePrizeWindow::kType, VersionUpdatePrizeWindow::Fill);
  PanelHelper::RegisterWindow(NewVersionTipWindow::kType, NewVersionTipWindow::Fill);
  // Other builds skip this registration, yet the branch still has to compile there because the
  // function is no template.
  if constexpr (kDeveloperBuild) PanelHelper::RegisterWindow(VersionUpdateInfoWidget::kType, VersionUpdateInfoWidget::Fill);
}

}  // namespace pf
