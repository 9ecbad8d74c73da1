#include "editor/editor_guide_windows.hpp"

#include "editor/editor_assist_window.hpp"
#include "editor/editor_difficulty_revise_window.hpp"
#include "editor/editor_guide_window.hpp"
#include "editor/editor_ice_breaker_window.hpp"
#include "editor/editor_pet_window.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void RegisterEditorGuideWindows() {
  PanelHelper::RegisterWindow(EditorGuideWindow::kType, EditorGuideWindow::Fill);
  PanelHelper::RegisterWindow(EditorDifficultyReviseWindow::kType, EditorDifficultyReviseWindow::Fill);
  PanelHelper::RegisterWindow(EditorPetWindow::kType, EditorPetWindow::Fill);
  PanelHelper::RegisterWindow(EditorIceBreakerWindow::kType, EditorIceBreakerWindow::Fill);
  PanelHelper::RegisterWindow(EditorAssistWindow::kType, EditorAssistWindow::Fill);
}

}  // namespace pf
