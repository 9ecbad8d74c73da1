/*
 * Runs the overlay that asks for a number K and copies the edited level's base file to the path of
 * variant K. Build leaves it hidden inside the difficulty window, which activates it on request.
 * Create_Click checks the number and both paths before it touches the disk, and a refusal leaves
 * the overlay open for another try. After a copy it hides itself and has the window rescan, so the
 * new file gets its row.
 */
#include "editor/editor_difficulty_revise_add_one.hpp"

#include <filesystem>

#include "editor/editor_difficulty_revise_window.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

}  // namespace

void EditorDifficultyReviseAddOne::Build(Node& window) {
  Node* root = ui::MakeStretched(&window, kName);
  auto* dim = root->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0.5f});
  // The full-size dim layer takes taps, which keeps the window's rows and buttons out of reach
  // while the overlay is open.
  dim->SetRaycastTarget(true);
  Node* panel = guide_ui::Panel(root, "UI", {0.5f, 0.5f}, {560, 420});
  guide_ui::Label(panel, "TextCurrentID", {0.5f, 0.16f}, {480, 60}, 34);
  guide_ui::Label(panel, "TextFailNum", {0.3f, 0.42f}, {200, 60}, 28)->SetText("K =");
  guide_ui::Field(panel, "InputField_FailNum", {0.62f, 0.42f}, {220, 70});
  guide_ui::TextButton(panel, "ButtonCreate", {0.28f, 0.78f}, {220, 90}, "art/ui/button_green.svg", "EdGuide_CreateVariant");
  guide_ui::TextButton(panel, "ButtonCancel", {0.72f, 0.78f}, {220, 90}, "art/ui/button_red.svg", "EdGuide_Cancel");
  root->AddComponent<EditorDifficultyReviseAddOne>();
  root->SetActive(false);
}

void EditorDifficultyReviseAddOne::Awake() {
  Node& n = GetNode();
  mTextCurrentID = guide_ui::FindLabel(n, "TextCurrentID");
  mInputField_FailNum = guide_ui::FindField(n, "InputField_FailNum");
  mButtonCreate = guide_ui::FindButton(n, "ButtonCreate");
  mButtonCancel = guide_ui::FindButton(n, "ButtonCancel");
  if (mButtonCreate) mButtonCreate->OnClick([this] { Create_Click(); });
  if (mButtonCancel) mButtonCancel->OnClick([this] {
      guide_ui::PlayClick();
      GetNode().SetActive(false);
    });
}

// Read anew on each show, because the edited level may have changed since the last one.
void EditorDifficultyReviseAddOne::OnEnable() {
  if (mTextCurrentID) mTextCurrentID->SetText("Current Level:" + std::to_string(guide_ui::EditedLevelId()));
  if (mInputField_FailNum) mInputField_FailNum->SetText("");
}

void EditorDifficultyReviseAddOne::Create_Click() {
  guide_ui::PlayClick();
  const std::string text = mInputField_FailNum ? mInputField_FailNum->GetText() : "";
  if (text.empty()) return;
  auto k = guide_ui::ReadWholeNumber(text, 0);
  if (!k) return;
  // Variant 0 is the base file, the source of the copy, so K starts at 1.
  if (*k < 1) {
    guide_ui::Tip("0 is invalid");
    return;
  }
  const int id = guide_ui::EditedLevelId();
  const std::string source = EditorDifficultyReviseWindow::LevelPath(id, 0);
  const std::string destination = EditorDifficultyReviseWindow::LevelPath(id, *k);
  // The error_code overloads report file system failures through ec or the return value instead of
  // throwing out of a click handler.
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) {
    guide_ui::Tip("The source file does not exist:" + source);
    return;
  }
  // An existing variant is never overwritten; it has to be deleted or renumbered before its K is
  // free again.
  if (fs::exists(destination, ec)) {
    guide_ui::Tip("The destination file already exists:" + destination);
    return;
  }
  if (!fs::copy_file(source, destination, ec) || ec) {
    // A failed copy can leave part of a file behind, which would make the existence check above
    // refuse the next attempt at the same K.
    fs::remove(destination, ec);
    guide_ui::Tip("Copy failed:" + destination);
    return;
  }
  GetNode().SetActive(false);
  if (auto* w = EditorDifficultyReviseWindow::Instance()) w->Refresh();
}

}  // namespace pf
