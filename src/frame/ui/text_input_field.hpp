#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Text;

// A text field: a tap focuses it and selects its text, so the first key typed replaces it;
// typing appends (only characters `allowed` takes, up to the maximum length), the erase key takes
// the last character whole, and enter or a tap on another field ends the edit. In a multi-line
// field enter types a line break instead. A secret field shows a star per character. One field
// of the whole game takes typed text at a time. The field's node carries its image (the focus
// sprite while focused) and a child "Text" for its label.
class TextInputField : public Component, public PointerTarget {
 public:
  // The field that takes typed text, or null.
  static TextInputField* Focused() { return sFocused; }
  // Ends the edit of the focused field, if any.
  static void EndFocusedEdit();

  const std::string& GetText() const { return text_; }
  // Sets the shown text without ending an edit.
  void SetText(std::string text);
  void Focus();

  void SetSprites(std::string normal, std::string focused);
  // The label that shows the text, when it is not the child "Text".
  void SetLabel(Text* label);
  void SetMultiLine(bool on) { multiLine_ = on; }
  void SetSecret(bool on) { secret_ = on; }
  void SetMaxLength(std::size_t n) { maxLength_ = n; }
  void SetAllowed(std::function<bool(char)> allowed) { allowed_ = std::move(allowed); }
  // Runs with the text whenever an edit ends (enter, another field, the field going away).
  void OnEndEdit(std::function<void(const std::string&)> fn) { endEdit_ = std::move(fn); }
  // Runs when an edit ends by the enter key only.
  void OnEnter(std::function<void()> fn) { enter_ = std::move(fn); }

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

  static inline TextInputField* sFocused = nullptr;
  std::string text_;
  bool replaceOnType_ = false;
  bool multiLine_ = false;
  bool secret_ = false;
  std::size_t maxLength_ = std::numeric_limits<std::size_t>::max();
  std::function<bool(char)> allowed_;
  std::string sprite_, focusSprite_;
  Text* label_ = nullptr;
  std::function<void(const std::string&)> endEdit_;
  std::function<void()> enter_;
};

}  // namespace pf
