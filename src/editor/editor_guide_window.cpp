/*
 * Edits one level's guide in memory and writes it out only on Save. Showing the window reloads
 * mData from the level's guide file, the sub-panels are opened one at a time in place of the main
 * buttons, and taps on the board picture come back through ToggleWhiteCell. Save and Cancel both
 * end by hiding the window, but a failed save leaves it open. The cell markers reach the window
 * through the static instance that Awake sets.
 */
#include "editor/editor_guide_window.hpp"

#include <algorithm>
#include <filesystem>

#include "board/files/level_file.hpp"
#include "board/files/level_paths.hpp"
#include "editor/editor_guide_text.hpp"
#include "editor/editor_guide_text_pos.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_guide_white_item.hpp"
#include "editor/level_editor_scene.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
std::string EditorGuideWindow::GuideFileName(int levelId) { return "guide_" + LevelPaths::Number4(levelId); }

bool EditorGuideWindow::WriteGuideFile(const std::string& path, const GuideData& guide, std::string* why) {
  const std::vector<uint8_t> bytes = guide.Write();
  // Checked before the file is touched, so a refused guide leaves the file on disk as it was.
  // Exactly 102400 bytes still passes; 102401 does not.
  if (bytes.size() > kMaxGuideBytes) {
    if (why) *why = "guide of " + std::to_string(bytes.size()) + " bytes is over " + std::to_string(kMaxGuideBytes);
    return false;
  }
  return LevelFilePaths::WriteFile(path, bytes, why);
}

// The node names given here are the ones Awake searches for. If the two differ, the pointer stays
// null and the button does nothing, without any error.
void EditorGuideWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {600, 700});
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.09f}, {500, 70}, 44, "EdGuide_Title");
  guide_ui::TextButton(ui, "ButtonSetText", {0.5f, 0.27f}, {420, 96}, "art/ui/button_blue.svg", "EdGuide_SetText");
  guide_ui::TextButton(ui, "ButtonSetPos", {0.5f, 0.43f}, {420, 96}, "art/ui/button_blue.svg", "EdGuide_SetPos");
  guide_ui::TextButton(ui, "ButtonSetWhite", {0.5f, 0.59f}, {420, 96}, "art/ui/button_blue.svg", "EdGuide_SetWhite");
  guide_ui::TextButton(ui, "ButtonSave", {0.28f, 0.86f}, {230, 96}, "art/ui/button_green.svg", "EdGuide_Save");
  guide_ui::TextButton(ui, "ButtonCancel", {0.72f, 0.86f}, {230, 96}, "art/ui/button_red.svg", "EdGuide_Cancel");
  EditorGuideText::Build(window);
  EditorGuideTextPos::Build(window);
  EditorGuideWhiteItem::Build(window);
  // Added after the buttons and sub-panels, so that everything Awake looks up is already under the
  // window.
  window.AddComponent<EditorGuideWindow>();
}

void EditorGuideWindow::Awake() {
  sInstance = this;
  Node& w = GetNode();
  mButtonSetText = guide_ui::FindButton(w, "ButtonSetText");
  mButtonSetPos = guide_ui::FindButton(w, "ButtonSetPos");
  mButtonSetWhite = guide_ui::FindButton(w, "ButtonSetWhite");
  mButtonSave = guide_ui::FindButton(w, "ButtonSave");
  mButtonCancel = guide_ui::FindButton(w, "ButtonCancel");
  if (Node* n = w.FindChild(EditorGuideText::kName)) mTextEntryObj = n->GetComponent<EditorGuideText>();
  if (Node* n = w.FindChild(EditorGuideTextPos::kName)) mTextPosObj = n->GetComponent<EditorGuideTextPos>();
  if (Node* n = w.FindChild(EditorGuideWhiteItem::kName)) mWhiteItemObj = n->GetComponent<EditorGuideWhiteItem>();
  // The handlers read the panel pointer when clicked; if the panel was not found, only the click
  // sound plays.
  auto open = [this](Component* panel) {
    guide_ui::PlayClick();
    if (panel) ShowOnly(&panel->GetNode());
  };
  if (mButtonSetText) mButtonSetText->OnClick([this, open] { open(mTextEntryObj); });
  if (mButtonSetPos) mButtonSetPos->OnClick([this, open] { open(mTextPosObj); });
  if (mButtonSetWhite) mButtonSetWhite->OnClick([this, open] { open(mWhiteItemObj); });
  if (mButtonSave) mButtonSave->OnClick([this] {
      guide_ui::PlayClick();
      SaveGuideFile();
    });
  if (mButtonCancel) mButtonCancel->OnClick([this] { Cancel_Click(); });
  // ESC takes the same path as the Cancel button.
  mAc_ESC = [this](Node*) { Cancel_Click(); };
}

void EditorGuideWindow::Start() {
  guide_ui::KeepCaptions(*this);
}

void EditorGuideWindow::OnEnable() {
  WindowBase::OnEnable();
  // A sub-panel may have been open when the window was last hidden, which leaves "UI" inactive, so
  // the main view is restored before the opening effect runs on it.
  ShowOnly(nullptr);
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
  ResetEditorGuideWindow();
}

void EditorGuideWindow::OnDestroy() {
  // Cleared only by the instance that is registered; if another window has registered itself
  // since, its pointer must survive this one's destruction.
  if (sInstance == this) sInstance = nullptr;
}

// Null means the main view: "UI" is on and the comparison below fails for each sub-panel, turning
// them all off. With a panel given, "UI" goes off and just that panel is on.
void EditorGuideWindow::ShowOnly(Node* panel) {
  // A sub-panel takes the screen: the text box preview and the board picture need it whole.
  if (Node* ui = GetNode().FindChild("UI")) ui->SetActive(panel == nullptr);
  for (Component* c : std::initializer_list<Component*>{mTextEntryObj, mTextPosObj, mWhiteItemObj})
    if (c) c->GetNode().SetActive(&c->GetNode() == panel);
}

void EditorGuideWindow::SubPanelClosed() {
  if (Node* ui = GetNode().FindChild("UI")) ui->SetActive(true);
}

void EditorGuideWindow::ResetEditorGuideWindow() {
  // Emptied first, so each early return below leaves a blank guide rather than the cells and text
  // of the level edited before.
  mData = GuideData{};
  const std::string name = GuideFileName(guide_ui::EditedLevelId());
  const std::string path = LevelFilePaths::LevelFilePath(name);
  std::error_code ec;
  // With the error code this overload does not throw; a path that cannot be checked is reported as
  // missing.
  if (!std::filesystem::exists(path, ec)) {
    guide_ui::Tip("Boot file does not exist:" + name);
    return;
  }
  std::string bytes, why;
  if (!ReadLevelFileBytes(path, bytes, &why)) {
    guide_ui::Tip("Boot file cannot be read:" + name + " (" + why + ")");
    return;
  }
  GuideReadResult read = GuideData::Read(bytes);
  if (!read.guide) {
    // A damaged guide starts over from the defaults rather than half-read.
    guide_ui::Tip("Boot file cannot be read:" + name + " (" + read.error + ")");
    return;
  }
  mData = std::move(*read.guide);
}

void EditorGuideWindow::SaveGuideFile() {
  const std::string name = GuideFileName(guide_ui::EditedLevelId());
  std::string why;
  // On failure mData is kept and the window stays open, so the author can try again without losing
  // edits.
  if (!WriteGuideFile(LevelFilePaths::LevelFilePath(name), mData, &why)) {
    guide_ui::Tip("Save boot file failed:" + name + " (" + why + ")");
    return;
  }
  guide_ui::Tip("Save boot file succeeded:" + name);
  PanelHelper::Instance().HideWindow(kType);
  // Emitted only after a successful write, never on Cancel.
  if (auto* scene = LevelEditorScene::Instance()) scene->LevelChanged.Emit();
}

// Edits need no undoing here: mData was never written, and the next showing loads it afresh.
void EditorGuideWindow::Cancel_Click() {
  guide_ui::PlayClick();
  PanelHelper::Instance().HideWindow(kType);
}

// The first tap on (2, 3) appends it to the list and a second removes it, leaving the order of the
// other cells unchanged. The markers are refreshed after the change because they read it through
// IsWhite.
void EditorGuideWindow::ToggleWhiteCell(GridPos pos) {
  auto at = std::find(mData.cells.begin(), mData.cells.end(), pos);
  if (at != mData.cells.end()) mData.cells.erase(at);
  else mData.cells.push_back(pos);
  if (mWhiteItemObj) mWhiteItemObj->RefreshMarkers();
}

bool EditorGuideWindow::IsWhite(GridPos pos) const {
  return std::find(mData.cells.begin(), mData.cells.end(), pos) != mData.cells.end();
}

}  // namespace pf
