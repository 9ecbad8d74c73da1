#pragma once
#include <string>

#include "frame/ui/text_input_field.hpp"

namespace pf {

class Node;

// A text field of the editor's panels (see TextInputField), in the editor's look.
class EditorInputField final : public TextInputField {
 public:
  static constexpr const char* kSprite = "art/app/editor/input_field.svg";
  static constexpr const char* kFocusSprite = "art/app/editor/input_field_focus.svg";

  // A field node `name` under `parent` at `anchor`, `size` pixels, with its label child "Text".
  static EditorInputField* Make(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize = 28);
};

}  // namespace pf
