/*
 * Ties the editor's panels to the window manager by pairing each type name with the function that
 * fills its window, and must run before one of them is opened by name.
 */
#include "editor/editor_guide_windows.hpp"

#include "editor/editor_assist_window.hpp"
#include "editor/editor_difficulty_revise_window.hpp"
#include "editor/editor_guide_window.hpp"
#include "editor/editor_ice_breaker_window.hpp"
#include "editor/editor_pet_window.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void RegisterEditorGuideWindows() {
  PanelHelper::RegisterWindow(EditorGuideWindow::kType, EditorGuideWindow::Fill);
  PanelHelper::RegisterWindow(EditorDifficultyReviseWindow::kType, EditorDifficultyReviseWindow::Fill);
  PanelHelper::RegisterWindow(EditorPetWindow::kType, EditorPetWindow::Fill);
  PanelHelper::RegisterWindow(EditorIceBreakerWindow::kType, EditorIceBreakerWindow::Fill);
  PanelHelper::RegisterWindow(EditorAssistWindow::kType, EditorAssistWindow::Fill);
  // A tool card tapped on an ice breaker opens its panel bound to that cell.
  LevelEditorScene::SetCellPanel(EditorIceBreakerWindow::kType, [](Node& window, GridPos cell) {
    // SetCellData redraws the field itself, so the right run length appears even when the window
    // was enabled before its cell was known.
    if (auto* panel = window.GetComponent<EditorIceBreakerWindow>()) panel->SetCellData(cell);
  });
}

}  // namespace pf
