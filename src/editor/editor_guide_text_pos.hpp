#pragma once
#include "board/core/grid_pos.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;

// Where the guide's text box sits, with a preview of the box. The position reaches the guide
// only when the panel closes.
class EditorGuideTextPos : public Component {
 public:
  static constexpr const char* kName = "TextPos";

  static void Build(Node& window);

  void Display();
  // End of editing of a field: an empty text is 0, a text that is no whole number is ignored.
  void SetX(const std::string& text);
  void SetY(const std::string& text);
  void Close_Click();
  GridPos Position() const { return pos_; }

  Node* mTextBG = nullptr;
  EditorInputField* mInputField_X = nullptr;
  EditorInputField* mInputField_Y = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  GridPos pos_{0, 0};
};

}  // namespace pf
