/*
 * Builds one row of the variant list and passes its buttons' actions on to the owning window. Make
 * creates the parts and wires them once; SetData then decides which file the row stands for. The
 * handlers read entry_ when they fire, so a row given new data acts on the new file without being
 * wired again.
 */
#include "editor/editor_level_element.hpp"

#include "editor/editor_difficulty_revise_window.hpp"
#include "editor/editor_guide_ui.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

EditorLevelElement* EditorLevelElement::Make(Node* parent, const std::string& name, EditorDifficultyReviseWindow* root) {
  Image* bg = ui::MakeImage(parent, name, "art/app/editor_guide/row.svg", {0.5f, 0.5f}, {600, 80});
  bg->SetRaycastTarget(false);
  Node* row = &bg->GetNode();
  Text* t = guide_ui::Label(row, "TextLevelName", {0.27f, 0.5f}, {300, 60}, 26);
  t->SetAlign(TextAlign::Left);
  guide_ui::TextButton(row, "ButtonEdit", {0.6f, 0.5f}, {110, 64}, "art/ui/button_blue.svg", "EdGuide_Edit");
  guide_ui::Field(row, "InputField_Rename", {0.76f, 0.5f}, {90, 60}, 26);
  guide_ui::TextButton(row, "ButtonDelete", {0.9f, 0.5f}, {100, 64}, "art/ui/button_red.svg", "EdGuide_Delete");
  auto* e = row->AddComponent<EditorLevelElement>();
  e->mRoot = root;
  e->Bind();
  return e;
}

// Finds the parts by the names Make gave them, so both places must change together.
void EditorLevelElement::Bind() {
  Node& n = GetNode();
  mTextLevelName = guide_ui::FindLabel(n, "TextLevelName");
  mInputField_Rename = guide_ui::FindField(n, "InputField_Rename");
  mButtonEdit = guide_ui::FindButton(n, "ButtonEdit");
  mButtonDelete = guide_ui::FindButton(n, "ButtonDelete");
  if (mButtonEdit) mButtonEdit->OnClick([this] {
      guide_ui::PlayClick();
      if (mRoot) mRoot->EditLevel(entry_);
    });
  if (mButtonDelete) mButtonDelete->OnClick([this] {
      guide_ui::PlayClick();
      if (mRoot) mRoot->DeleteLevel(entry_);
    });
  if (mInputField_Rename) mInputField_Rename->OnEndEdit([this](const std::string& text) { Rename(text); });
}

void EditorLevelElement::SetData(const DifficultyReviseEntry& entry) {
  entry_ = entry;
  if (mTextLevelName) mTextLevelName->SetText(entry.fileName);
  // Variant 0 is the level's base file, which can be edited but not deleted or renumbered from
  // here.
  const bool variant = entry.variant != 0;
  if (mButtonDelete) mButtonDelete->GetNode().SetActive(variant);
  if (mInputField_Rename) {
    mInputField_Rename->GetNode().SetActive(variant);
    // Drops a number typed for the entry shown before.
    mInputField_Rename->SetText("");
  }
}

// "3" asks the window to renumber the entry to 3, "0" only empties the field, and "abc" leaves the
// text standing. Whether the number is already taken is not checked here.
void EditorLevelElement::Rename(const std::string& text) {
  guide_ui::PlayClick();
  auto k = guide_ui::ReadWholeNumber(text, 0);
  if (!k) return;  // not a whole number: nothing changes
  if (*k < 1) {
    if (mInputField_Rename) mInputField_Rename->SetText("");
    return;
  }
  if (mRoot) mRoot->RenameLevel(entry_, *k);
}

}  // namespace pf
