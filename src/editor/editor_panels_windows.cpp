/*
 * Registers the builders of the editor's panels under their kType names, the names by which the
 * window manager knows them. It also tells the level editor scene how to pass a pressed cell to
 * the curtains panel.
 */
#include "editor/editor_panels_windows.hpp"

#include "editor/card_select_window.hpp"
#include "editor/editor_curtains_window.hpp"
#include "editor/editor_drop_window.hpp"
#include "editor/editor_target_window.hpp"
#include "editor/level_editor_scene.hpp"
#include "editor/level_editor_window.hpp"
#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void RegisterEditorPanelWindows() {
  PanelHelper::RegisterWindow(LevelEditorWindow::kType, LevelEditorWindow::Fill);
  PanelHelper::RegisterWindow(CardSelectWindow::kType, CardSelectWindow::Fill);
  PanelHelper::RegisterWindow(EditorTargetWindow::kType, EditorTargetWindow::Fill);
  PanelHelper::RegisterWindow(EditorCurtainsWindow::kType, EditorCurtainsWindow::Fill);
  PanelHelper::RegisterWindow(EditorDropWindow::kType, EditorDropWindow::Fill);
  // The callback gets only the window's node, so it looks up the component itself and drops the
  // cell if none is attached.
  LevelEditorScene::SetCellPanel(EditorCurtainsWindow::kType, [](Node& window, GridPos cell) {
    if (auto* panel = window.GetComponent<EditorCurtainsWindow>()) panel->SetCellData(cell);
  });
}

}  // namespace pf
