#pragma once
#include <functional>
#include <string>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;
class Text;

// A text field of the editor's panels. A tap focuses it and selects its text, so the first key
// typed replaces it; typing appends, the erase key takes the last character, enter or a tap on
// another field ends the edit and runs OnEndEdit with the text. In a multi-line field enter
// types a line break instead, and only a tap elsewhere (or the panel closing) ends the edit.
class EditorInputField final : public Component, public PointerTarget {
 public:
  static constexpr const char* kSprite = "art/app/editor/input_field.svg";
  static constexpr const char* kFocusSprite = "art/app/editor/input_field_focus.svg";

  // A field node `name` under `parent` at `anchor`, `size` pixels, with its label child "Text".
  static EditorInputField* Make(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize = 28);
  // The field that takes typed text, or null.
  static EditorInputField* Focused() { return sFocused; }

  const std::string& GetText() const { return text_; }
  // Sets the shown text without ending an edit.
  void SetText(std::string text);
  void OnEndEdit(std::function<void(const std::string&)> fn) { endEdit_ = std::move(fn); }
  void Focus();
  void SetMultiLine(bool on) { multiLine_ = on; }
  // Ends the edit of the focused field, if any.
  static void EndFocusedEdit();

  bool HandlesPress() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { Focus(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Type(const std::string& typed);
  void EndEdit();
  void Show();

  static inline EditorInputField* sFocused = nullptr;
  std::string text_;
  bool replaceOnType_ = false;
  bool multiLine_ = false;
  Text* label_ = nullptr;
  std::function<void(const std::string&)> endEdit_;
};

}  // namespace pf
