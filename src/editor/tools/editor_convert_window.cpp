/*
 * Shows a panel with four conversion buttons and a close button, and hands the chosen converter to
 * an object in the active scene. Fill builds the named children, Awake finds them by those names
 * and connects them, and the conversion handlers all go through Run. Opening the panel by type
 * name depends on RegisterEditorToolWindows having been called first.
 */
#include "editor/tools/editor_convert_window.hpp"

#include "board/tools/level_file_converter.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/tools/level_file_tool_objects.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void EditorConvertWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {620, 900});
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.07f}, {520, 64}, 40, "EdTools_ConvertTitle");
  Text* info = guide_ui::CaptionLabel(ui, "TextInfo", {0.5f, 0.19f}, {540, 110}, 26, "EdTools_ConvertInfo");
  info->SetBestFit(true, 14);
  const char* blue = "art/ui/button_blue.svg";
  guide_ui::TextButton(ui, "ButtonConvert", {0.5f, 0.34f}, {460, 96}, "art/ui/button_green.svg", "EdTools_ConvertQox");
  guide_ui::TextButton(ui, "ButtonZvkland", {0.5f, 0.48f}, {460, 90}, blue, "EdTools_ConvertZvkland");
  guide_ui::TextButton(ui, "ButtonVkt", {0.5f, 0.61f}, {460, 90}, blue, "EdTools_ConvertVkt");
  guide_ui::TextButton(ui, "ButtonWrn", {0.5f, 0.74f}, {460, 90}, blue, "EdTools_ConvertWrn");
  guide_ui::TextButton(ui, "ButtonClose", {0.5f, 0.89f}, {240, 90}, "art/ui/button_grey.svg", "EdGuide_Close");
  // Added once the children exist, so Awake can find the buttons by name whenever it runs. A
  // button name changed above must change there too.
  window.AddComponent<EditorConvertWindow>();
}

void EditorConvertWindow::Awake() {
  Node& w = GetNode();
  mButtonConvert = guide_ui::FindButton(w, "ButtonConvert");
  mButtonZvkland = guide_ui::FindButton(w, "ButtonZvkland");
  mButtonVkt = guide_ui::FindButton(w, "ButtonVkt");
  mButtonWrn = guide_ui::FindButton(w, "ButtonWrn");
  mButtonClose = guide_ui::FindButton(w, "ButtonClose");
  // A button that was not found is skipped and the rest still work. The method pointer is copied
  // into the click handler, since the parameter is gone once this lambda returns.
  auto wire = [this](Button* b, void (EditorConvertWindow::*fn)()) {
    if (b) b->OnClick([this, fn] { (this->*fn)(); });
  };
  wire(mButtonConvert, &EditorConvertWindow::Convert_Click);
  wire(mButtonZvkland, &EditorConvertWindow::ConvertZvkland_Click);
  wire(mButtonVkt, &EditorConvertWindow::ConvertVkt_Click);
  wire(mButtonWrn, &EditorConvertWindow::ConvertWrn_Click);
  wire(mButtonClose, &EditorConvertWindow::Close_Click);
  // Shares the close button's path, so both ways out play the click and hide the window.
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void EditorConvertWindow::Start() { guide_ui::KeepCaptions(*this); }

void EditorConvertWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
}

void EditorConvertWindow::Run(const LevelFileConverter& converter) {
  guide_ui::PlayClick();
  // The converter is an object of the scene of its own: it runs when it starts and then goes.
  Scene* scene = Scenes().ActiveScene();
  // Hanging the object on the scene root keeps it apart from this window, so closing the panel
  // does not take the converter along; with no active scene, the window's own node serves instead.
  LevelFileConverterObject::Create(scene ? scene->Root() : GetNode(), converter);
}

void EditorConvertWindow::Convert_Click() { Run(LevelFileConverter::Qox()); }
void EditorConvertWindow::ConvertZvkland_Click() { Run(LevelFileConverter::Zvkland()); }
void EditorConvertWindow::ConvertVkt_Click() { Run(LevelFileConverter::Vkt()); }
void EditorConvertWindow::ConvertWrn_Click() { Run(LevelFileConverter::Wrn()); }

void EditorConvertWindow::Close_Click() {
  guide_ui::PlayClick();
  PanelHelper::Instance().HideWindow(kType);
}

void RegisterEditorToolWindows() { PanelHelper::RegisterWindow(EditorConvertWindow::kType, EditorConvertWindow::Fill); }

}  // namespace pf
