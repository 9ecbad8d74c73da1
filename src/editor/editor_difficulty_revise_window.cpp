/*
 * Lists the edited level's variant files and lets them be opened, deleted, renumbered or added to.
 * The files on disk are the record: a row action changes the folder, then Refresh rescans it into
 * the shared DifficultyReviseTable and refills the rows. Writing the table file is a separate
 * step, SaveDifficultyRevise_Txt, reached from the save button and from opening a variant, so
 * deleting or renumbering alone leaves that file as it was.
 */
#include "editor/editor_difficulty_revise_window.hpp"

#include <filesystem>

#include "editor/editor_difficulty_revise_add_one.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_level_element.hpp"
#include "editor/level_editor_scene.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr float kRowStep = 86;

}  // namespace

std::string EditorDifficultyReviseWindow::LevelPath(int levelId, int variant) {
  return LevelFilePaths::LevelFilePath(EditorLevelInfo::LevelName(levelId, variant));
}

void EditorDifficultyReviseWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {660, 1120});
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.05f}, {560, 64}, 40, "EdGuide_DifficultyTitle");
  // The pivot at the top edge makes the list grow downwards from 112 in the 1120 high panel. Ten
  // rows of 86 end at 972, just above the buttons, whose top edge is at 982.
  ui::MakeNode(ui, "Content", {0.5f, 0.1f}, {600, kRows * kRowStep})->Rect()->SetPivot({0.5f, 0});
  guide_ui::TextButton(ui, "ButtonCreate", {0.28f, 0.92f}, {250, 96}, "art/ui/button_blue.svg", "EdGuide_CreateVariant");
  guide_ui::TextButton(ui, "ButtonSave", {0.72f, 0.92f}, {250, 96}, "art/ui/button_green.svg", "EdGuide_Save");
  EditorDifficultyReviseAddOne::Build(window);
  // Comes after the panel and the overlay, because Awake looks up nodes in both.
  window.AddComponent<EditorDifficultyReviseWindow>();
}

void EditorDifficultyReviseWindow::Awake() {
  // The overlay reaches the window through this pointer when it has made a file.
  sInstance = this;
  Node& w = GetNode();
  mContent = w.FindDeep("Content");
  if (Node* n = w.FindChild(EditorDifficultyReviseAddOne::kName)) mCreateObj = n->GetComponent<EditorDifficultyReviseAddOne>();
  // The rows are "0" to "9", top to bottom.
  for (int i = 0; i < kRows && mContent; ++i) {
    mRows[size_t(i)] = EditorLevelElement::Make(mContent, std::to_string(i), this);
    Node& row = mRows[size_t(i)]->GetNode();
    row.Rect()->SetAnchor({0.5f, 0});
    // Row i is centred at 43 + 86 * i from the top of the content: row 0 at 43, row 9 at 817.
    row.Rect()->SetAnchoredPosition({0, kRowStep / 2 + float(i) * kRowStep});
  }
  mButtonCreate = guide_ui::FindButton(w, "ButtonCreate");
  mButtonSave = guide_ui::FindButton(w, "ButtonSave");
  if (mButtonCreate) mButtonCreate->OnClick([this] {
      guide_ui::PlayClick();
      if (mCreateObj) mCreateObj->GetNode().SetActive(true);
    });
  if (mButtonSave) mButtonSave->OnClick([this] {
      guide_ui::PlayClick();
      Close();
      // Works on a hidden window, since it rescans the folder itself and reads nothing from the
      // rows. The change signal follows, so listeners run after the write was attempted.
      SaveDifficultyRevise_Txt();
      if (auto* scene = LevelEditorScene::Instance()) scene->LevelChanged.Emit();
    });
  mAc_ESC = [this](Node*) { Close(); };
}

void EditorDifficultyReviseWindow::Start() {
  guide_ui::KeepCaptions(*this);
}

void EditorDifficultyReviseWindow::OnEnable() {
  WindowBase::OnEnable();
  // An overlay left open at the last close must not come back with the window.
  if (mCreateObj) mCreateObj->GetNode().SetActive(false);
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
  Refresh();
}

void EditorDifficultyReviseWindow::OnDestroy() {
  // Cleared only while it still points here, so a newer window that has registered itself is not
  // lost.
  if (sInstance == this) sInstance = nullptr;
}

void EditorDifficultyReviseWindow::Close() { PanelHelper::Instance().HideWindow(kType); }

// Rescans the disk instead of trusting the table in memory, so files changed by any path show up.
void EditorDifficultyReviseWindow::Refresh() {
  auto& table = DifficultyReviseTable::Instance();
  table.ReadLevelFiles(LevelFilePaths::GetLevelFileFolder());
  const auto entries = table.GetLevelEntries(guide_ui::EditedLevelId());
  for (size_t i = 0; i < mRows.size(); ++i) {
    if (!mRows[i]) continue;
    // With three entries, rows 0 to 2 are shown and the rest hidden. Entries beyond the last row
    // get no row.
    const bool shown = i < entries.size();
    mRows[i]->GetNode().SetActive(shown);
    if (shown) mRows[i]->SetData(entries[i]);
  }
}

void EditorDifficultyReviseWindow::EditLevel(const DifficultyReviseEntry& entry) {
  // The variant number is set before the read, so the scene already has it when the file loads.
  LevelEditorScene::SetFailNum(entry.variant);
  if (auto* scene = LevelEditorScene::Instance()) scene->ReadFile(EditorLevelInfo::LevelName(scene->Info().levelId, entry.variant));
  Close();
  SaveDifficultyRevise_Txt();
}

void EditorDifficultyReviseWindow::DeleteLevel(const DifficultyReviseEntry& entry) {
  // The base file cannot be deleted here; for variant 0 the call just refreshes the list.
  if (entry.variant != 0) {
    std::error_code ec;
    // A failure is not reported, but the rescan below brings the row back if the file is still
    // there.
    fs::remove(entry.path, ec);
  }
  Refresh();
}

void EditorDifficultyReviseWindow::RenameLevel(const DifficultyReviseEntry& entry, int variant) {
  std::error_code ec;
  const std::string destination = LevelPath(entry.levelId, variant);
  // Never over another file: renumbering onto an existing variant moves nothing.
  if (fs::is_regular_file(entry.path, ec) && !fs::exists(destination, ec)) fs::rename(entry.path, destination, ec);
  // Also restores the old number after a refused move: renumbering 2 to 3 while 3 exists shows 2
  // again.
  Refresh();
}

void EditorDifficultyReviseWindow::SaveDifficultyRevise_Txt() {
  auto& table = DifficultyReviseTable::Instance();
  // A fresh scan makes the written lines match the files as they are now, whatever the last
  // Refresh saw.
  table.ReadLevelFiles(LevelFilePaths::GetLevelFileFolder());
  std::string why;
  // A failed write stops here with its reason, before the player's progress manager is told to
  // reload.
  if (!LevelFilePaths::WriteTable(DifficultyReviseTable::kFileName, table.TableLines(), &why)) {
    guide_ui::Tip(std::string("Difficulty correction file could not be written:") + why);
    return;
  }
  // Test play from the editor picks variants by the table just written.
  ProgressManager::Instance().ReadDifficultyRevise();
  guide_ui::Tip("Difficulty correction file, saved successfully");
}

}  // namespace pf
