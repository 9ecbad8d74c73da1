#pragma once
#include <functional>
#include <string>

#include "engine/scene/signal.hpp"
#include "engine/ui/button.hpp"

namespace pf {

class Text;

// A text entry box: a tap focuses it, typed text (keyboard, or the driver's `type`) goes to the
// focused field, and editing ends on Enter (a new line in a multi-line field), on a tap on
// another field, or when the field hides. End of editing runs the end-edit callbacks with the
// text, as the player left it.
class InputField : public Button {
 public:
  InputField();
  ~InputField() override;

  const std::string& GetText() const { return text_; }
  // Shows the text without ending an edit (what code puts in the field).
  void SetText(std::string text);
  void SetLabel(Text* label);
  void SetMultiLine(bool on) { multi_line_ = on; }
  bool MultiLine() const { return multi_line_; }

  void OnEndEdit(std::function<void(const std::string&)> fn) { end_edit_.ConnectForever(std::move(fn)); }
  Signal<const std::string&>& EndEdit() { return end_edit_; }

  void Focus();
  bool IsFocused() const { return Focused() == this; }
  // Typing into the focused field: UTF-8 text, one backspace (a whole character), Enter.
  void Type(const std::string& utf8);
  void Backspace();
  void Enter();
  // Ends an edit in progress: the field loses focus and the callbacks run.
  void FinishEdit();
  // What a player does in one go: focus, replace the text, end editing.
  void Submit(std::string text);

  static InputField* Focused();

  void OnPointerClick(const PointerEvent& e) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show();

  std::string text_;
  Text* label_ = nullptr;
  bool multi_line_ = false;
  Signal<const std::string&> end_edit_;
};

}  // namespace pf
