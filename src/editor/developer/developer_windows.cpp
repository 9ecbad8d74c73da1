/*
 * Registers the two windows by type name with the functions that fill them, and links an opener
 * for the debugging window.
 */
#include "editor/developer/developer_windows.hpp"

#include "editor/developer/developer_debugging_window.hpp"
#include "editor/developer/fps_window.hpp"
#include "frame/services/developer_build.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void RegisterDeveloperWindows() {
  // Outside a template the lines below must still compile in every build; this return only stops
  // them from running.
  if constexpr (!kDeveloperBuild) return;
  PanelHelper::RegisterWindow(DeveloperDebuggingWindow::kType, DeveloperDebuggingWindow::Fill);
  PanelHelper::RegisterWindow(FPSWindow::kType, FPSWindow::Fill);
  Links().openDeveloperWindow = [] { PanelHelper::Instance().OpenWindow(DeveloperDebuggingWindow::kType); };
}

}  // namespace pf
