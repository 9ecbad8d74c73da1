#include "editor/editor_guide_windows.hpp"

#include "editor/editor_guide_window.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void RegisterEditorGuideWindows() {
  PanelHelper::RegisterWindow(EditorGuideWindow::kType, EditorGuideWindow::Fill);
}

}  // namespace pf
