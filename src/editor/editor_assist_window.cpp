/*
 * Runs a small window of developer shortcuts. Fill creates the controls by name and adds the
 * component; Awake finds them again and connects them only when the package name or editor mode
 * allows it. A connected click plays its sound and then hands the work to a shared manager or
 * helper. Opening and closing go through UIHelper, and on closing the node is switched off in the
 * callback.
 */
#include "editor/editor_assist_window.hpp"

#include "editor/developer/developer_saves.hpp"
#include "editor/developer/developer_ui.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

void EditorAssistWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {600, 900});
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.07f}, {500, 64}, 40, "EdGuide_AssistTitle");
  const char* blue = "art/ui/button_blue.svg";
  guide_ui::TextButton(ui, "ButtonEditor", {0.5f, 0.2f}, {420, 90}, "art/ui/button_green.svg", "EdGuide_AssistEditor");
  guide_ui::TextButton(ui, "ButtonAddGold", {0.5f, 0.33f}, {420, 90}, blue, "EdGuide_AssistAddGold");
  guide_ui::TextButton(ui, "ButtonLevelOpen", {0.5f, 0.46f}, {420, 90}, blue, "EdGuide_AssistLevelOpen");
  guide_ui::TextButton(ui, "ButtonDataClear", {0.5f, 0.59f}, {420, 90}, "art/ui/button_red.svg", "EdGuide_AssistDataClear");
  guide_ui::CaptionLabel(ui, "TextPos", {0.3f, 0.73f}, {260, 60}, 28, "EdGuide_AssistMapLevel");
  guide_ui::Field(ui, "InputField_Pos", {0.72f, 0.73f}, {200, 70});
  guide_ui::TextButton(ui, "ButtonClose", {0.5f, 0.89f}, {240, 90}, "art/ui/button_grey.svg", "EdGuide_Close");
  window.AddComponent<EditorAssistWindow>();
}

void EditorAssistWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonEditor = guide_ui::FindButton(w, "ButtonEditor");
  mButtonAddGold = guide_ui::FindButton(w, "ButtonAddGold");
  mButtonLevelOpen = guide_ui::FindButton(w, "ButtonLevelOpen");
  mButtonDataClear = guide_ui::FindButton(w, "ButtonDataClear");
  mButtonClose = guide_ui::FindButton(w, "ButtonClose");
  mInputField_Pos = guide_ui::FindField(w, "InputField_Pos");
  // Set before the early return below, so this action can close the window even where no button is
  // connected.
  mAc_ESC = [this](Node*) { Close_Click(); };
  // Only this game's own build, or a developer run in editor mode, gets the shortcuts.
  wired_ = Platform().Native().GetPackageName() == PackName || LevelFilePaths::IsEditorMode();
  if (!wired_) return;
  // Skips a button that was not found. The handler copies the window pointer and the method
  // pointer, so it does not depend on this local lambda after Awake ends.
  auto wire = [](Button* b, void (EditorAssistWindow::*fn)(), EditorAssistWindow* self) {
    if (b) b->OnClick([self, fn] {
        guide_ui::PlayClick();
        (self->*fn)();
      });
  };
  wire(mButtonEditor, &EditorAssistWindow::Editor_Click, this);
  wire(mButtonAddGold, &EditorAssistWindow::AddGold_Click, this);
  wire(mButtonLevelOpen, &EditorAssistWindow::LevelOpen_Click, this);
  wire(mButtonDataClear, &EditorAssistWindow::DataClear_Click, this);
  // Connected without `wire` because Close_Click plays the click sound itself and would otherwise
  // play it twice. It needs the sound there for the calls that come through mAc_ESC.
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mInputField_Pos) mInputField_Pos->OnEndEdit([this](const std::string& t) { SetMapPosition(t); });
}

void EditorAssistWindow::Start() {
  guide_ui::KeepCaptions(*this);
}

void EditorAssistWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(mUI, mBG);
}

void EditorAssistWindow::Editor_Click() {
  // Switched off directly, without the UI_Close step that Close_Click uses, because the scene is
  // about to change.
  GetNode().SetActive(false);
  LevelManager::Instance().LoadScene(SceneId::Main, SceneId::Editor);
}

void EditorAssistWindow::AddGold_Click() {
  auto& data = PlayerDataManager::Instance();
  // This is a copy, so the new amount counts only once SetInventory hands it back; the rest of the
  // inventory goes back as it was read.
  PlayerInventory inventory = data.Inventory();
  // Sets the amount and does not add to it: a player with 20000 coins ends up with 9999.
  inventory.SetGold(kGold);
  data.SetInventory(inventory);
}

void EditorAssistWindow::LevelOpen_Click() {
  // The levels are opened first, so that the refresh works on the new progress.
  ProgressManager::Instance().OpenAllLevels();
  PlayerDataManager::Instance().RunRefresh();
}

void EditorAssistWindow::DataClear_Click() { WipeSavesAndQuit(); }

void EditorAssistWindow::SetMapPosition(const std::string& text) {
  auto n = guide_ui::ReadWholeNumber(text, 0);
  if (!n) return;
  // The field counts levels from 1 and the marker from 0: typing 5 asks for index 4. The returned
  // index is used from here on, as it may differ from the one asked for.
  const int index = developer_ui::MoveMapMarker(*n - 1);
  // The field shows the level the marker now stands on.
  if (mInputField_Pos) mInputField_Pos->SetText(std::to_string(index + 1));
}

void EditorAssistWindow::Close_Click() {
  guide_ui::PlayClick();
  // The node stays active until UI_Close calls back; switching it off earlier would cut the
  // closing short.
  UIHelper::UI_Close(mUI, mBG, [this] { GetNode().SetActive(false); });
}

}  // namespace pf
