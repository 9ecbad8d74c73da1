/*
 * Edits a string from the characters the pointer router reports. Each field connects to that
 * signal in Awake, and the shared focus pointer decides which one reacts. Focus ends the previous
 * edit before it takes the pointer, and Show brings label and sprite into line with the state.
 */
#include "frame/ui/text_input_field.hpp"

#include <utility>

#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace pf {

void TextInputField::Awake() {
  if (Node* n = GetNode().FindChild("Text")) label_ = n->GetComponent<Text>();
  Pointer().Typed.Connect(*this, [this](const std::string& typed) {
    if (sFocused == this) Type(typed);
  });
  Show();
}

void TextInputField::OnDisable() {
  if (sFocused == this) EndEdit();
}

void TextInputField::OnDestroy() {
  // Drops the focus without running the end handler, so no pointer to a destroyed field remains.
  if (sFocused == this) sFocused = nullptr;
}

void TextInputField::SetSprites(std::string normal, std::string focused) {
  sprite_ = std::move(normal);
  focusSprite_ = std::move(focused);
  Show();
}

void TextInputField::SetLabel(Text* label) {
  label_ = label;
  Show();
}

void TextInputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void TextInputField::Focus() {
  if (sFocused == this) return;
  EndFocusedEdit();
  sFocused = this;
  replaceOnType_ = true;
  Show();
}

void TextInputField::EndFocusedEdit() {
  if (sFocused) sFocused->EndEdit();
}

void TextInputField::Type(const std::string& typed) {
  for (char ch : typed) {
    if (ch == '\n' && !multiLine_) {
      EndEdit();
      if (enter_) {
        auto fn = enter_;  // the handler may replace it
        fn();
      }
      // The rest of the input is dropped: "ab\ncd" typed into a newly focused field leaves "ab".
      return;
    }
    // The erase key counts as the first key too, so right after focusing it clears the whole text.
    if (std::exchange(replaceOnType_, false)) text_.clear();
    if (ch == '\b') {
      // Drop the last UTF-8 character whole.
      while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
      // For a two-byte character the loop above removed the second byte, and this removes the
      // first.
      if (!text_.empty()) text_.pop_back();
    } else if (text_.size() < maxLength_ && (!allowed_ || allowed_(ch))) {
      text_ += ch;
    }
  }
  Show();
}

void TextInputField::EndEdit() {
  if (sFocused != this) return;
  // Released before the handler runs, so the handler can focus a field, and a nested call returns
  // at the top.
  sFocused = nullptr;
  replaceOnType_ = false;
  Show();
  if (endEdit_) {
    auto fn = endEdit_;  // the handler may replace it
    fn(text_);
  }
}

void TextInputField::Show() {
  if (label_) label_->SetText(secret_ ? std::string(text_.size(), '*') : text_);
  if (sprite_.empty()) return;
  if (auto* img = GetNode().GetComponent<Image>()) img->SetSprite(sFocused == this ? focusSprite_ : sprite_);
}

}  // namespace pf
