#pragma once
#include "board/files/level_file.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorInputField;
class Image;
class LevelEditorWindow;

// A target slot of the main panel: the goal's icon (a tap opens the goal picker) and its count.
class LevelEditorTargetElement : public Component {
 public:
  static constexpr float kIcon = 50;

  void Init(LevelEditorWindow* root, int index);
  void Show(const LevelItemCount& entry);
  int Index() const { return index_; }

  LevelEditorWindow* mRoot = nullptr;
  Image* mIcon = nullptr;
  EditorInputField* mInputField_Num = nullptr;
  Button* mBG = nullptr;

 private:
  int index_ = 0;
  LevelItemCount entry_;
};

}  // namespace pf
