#include "engine/ui/input_field.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"

namespace pf {
namespace {

InputField*& FocusSlot() {
  static InputField* focused = nullptr;
  return focused;
}

}  // namespace

InputField::InputField() = default;

InputField::~InputField() {
  if (FocusSlot() == this) FocusSlot() = nullptr;
}

InputField* InputField::Focused() { return FocusSlot(); }

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::SetLabel(Text* label) {
  label_ = label;
  Show();
}

void InputField::Show() {
  if (!label_) return;
  // The caret shows which field the keyboard writes into.
  label_->SetText(IsFocused() ? text_ + "|" : text_);
}

void InputField::Focus() {
  if (IsFocused() || !IsInteractive()) return;
  if (InputField* other = Focused()) other->FinishEdit();
  FocusSlot() = this;
  Show();
}

void InputField::Type(const std::string& utf8) {
  text_ += utf8;
  Show();
}

void InputField::Backspace() {
  if (text_.empty()) return;
  size_t at = text_.size() - 1;
  // Back over UTF-8 continuation bytes to the start of the last character.
  while (at > 0 && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) --at;
  text_.erase(at);
  Show();
}

void InputField::Enter() {
  if (multi_line_) Type("\n");
  else FinishEdit();
}

void InputField::FinishEdit() {
  if (!IsFocused()) return;
  FocusSlot() = nullptr;
  Show();
  end_edit_.Emit(text_);
}

void InputField::Submit(std::string text) {
  Focus();
  text_ = std::move(text);
  FinishEdit();
}

void InputField::OnPointerClick(const PointerEvent& e) {
  Focus();
  Button::OnPointerClick(e);
}

void InputField::OnDisable() {
  Button::OnDisable();
  // A field going away with its window only drops the focus: its owner may be half gone.
  if (GetNode().IsDestroyed()) {
    if (FocusSlot() == this) FocusSlot() = nullptr;
    return;
  }
  FinishEdit();
}

void InputField::OnDestroy() {
  if (FocusSlot() == this) FocusSlot() = nullptr;
}

}  // namespace pf
