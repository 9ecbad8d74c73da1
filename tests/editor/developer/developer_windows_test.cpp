#include <gtest/gtest.h>

#include "editor/developer/developer_debugging_window.hpp"
#include "editor/developer/developer_windows.hpp"
#include "editor/developer/fps_window.hpp"
#include "frame/services/developer_build.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {

// The settings window's hidden spot goes through the link; a player's build leaves it empty.
TEST(DeveloperWindows, RegisteredWithTheirEntryOnlyInDeveloperBuilds) {
  Links().openDeveloperWindow = nullptr;
  RegisterDeveloperWindows();
  EXPECT_EQ(PanelHelper::HasTemplate(DeveloperDebuggingWindow::kType), kDeveloperBuild);
  EXPECT_EQ(PanelHelper::HasTemplate(FPSWindow::kType), kDeveloperBuild);
  EXPECT_EQ(static_cast<bool>(Links().openDeveloperWindow), kDeveloperBuild);
  Links().openDeveloperWindow = nullptr;
}

}  // namespace
}  // namespace pf
