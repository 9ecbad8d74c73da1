#pragma once
#include <string>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;
class Text;

// Makes variant K of the edited level as a copy of its base file.
class EditorDifficultyReviseAddOne : public Component {
 public:
  static constexpr const char* kName = "CreateObj";

  static void Build(Node& window);

  void Create_Click();

  Text* mTextCurrentID = nullptr;
  EditorInputField* mInputField_FailNum = nullptr;
  Button* mButtonCreate = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pf
