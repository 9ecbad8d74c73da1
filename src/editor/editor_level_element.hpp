#pragma once
#include "board/files/difficulty_revise_table.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorDifficultyReviseWindow;
class EditorInputField;
class Node;
class Text;

// One file of the edited level in the variant list: its name, an edit button and, for a
// variant, delete and renumber.
class EditorLevelElement : public Component {
 public:
  static EditorLevelElement* Make(Node* parent, const std::string& name, EditorDifficultyReviseWindow* root);

  void SetData(const DifficultyReviseEntry& entry);
  // End of editing of the renumber field.
  void Rename(const std::string& text);
  const DifficultyReviseEntry& Entry() const { return entry_; }

  EditorDifficultyReviseWindow* mRoot = nullptr;
  Text* mTextLevelName = nullptr;
  EditorInputField* mInputField_Rename = nullptr;
  Button* mButtonEdit = nullptr;
  Button* mButtonDelete = nullptr;

 private:
  // Rows are made in code and used at once: their parts are found when made.
  void Bind();

  DifficultyReviseEntry entry_;
};

}  // namespace pf
