#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;
class Text;

// The developer window's panel over the thief chase: its numbers and every copy level's
// thresholds and fails, and fields that change the thief's power, ropes, minutes, copy index
// and one copy level's fail count.
class ThiefActivityInfoWidget : public Component {
 public:
  static Node* Build(Node* parent);

  void Refresh();
  void Close();

  Node* mContent = nullptr;
  Text* mText = nullptr;
  Button* mButtonClose = nullptr;
  EditorInputField* mInputField_ThiefPower = nullptr;
  EditorInputField* mInputField_ChainNum = nullptr;
  EditorInputField* mInputField_ID = nullptr;
  EditorInputField* mInputField_FailNum = nullptr;
  Button* mButtonModifyFailNum = nullptr;
  EditorInputField* mInputField_CopyIndex = nullptr;
  EditorInputField* mInputField_Time = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  void ModifyFailNum();
};

}  // namespace pf
