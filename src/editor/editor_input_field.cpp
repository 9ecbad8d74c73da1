#include "editor/editor_input_field.hpp"

#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

EditorInputField* EditorInputField::Make(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize) {
  Image* box = ui::MakeImage(parent, name, kSprite, anchor, size);
  box->SetRaycastTarget(true);
  Text* label = ui::MakeText(box, "Text", "", fontSize, Color::FromHex(0x3B2257ff));
  label->SetWrap(false);
  label->SetBestFit(true, 12);
  return box->GetNode().AddComponent<EditorInputField>();
}

void EditorInputField::Awake() {
  if (Node* n = GetNode().FindChild("Text")) label_ = n->GetComponent<Text>();
  Pointer().Typed.Connect(*this, [this](const std::string& typed) {
    if (sFocused == this) Type(typed);
  });
  Show();
}

void EditorInputField::OnDisable() {
  if (sFocused == this) EndEdit();
}

void EditorInputField::OnDestroy() {
  if (sFocused == this) sFocused = nullptr;
}

void EditorInputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void EditorInputField::Focus() {
  if (sFocused == this) return;
  EndFocusedEdit();
  sFocused = this;
  replaceOnType_ = true;
  Show();
}

void EditorInputField::EndFocusedEdit() {
  if (sFocused) sFocused->EndEdit();
}

void EditorInputField::Type(const std::string& typed) {
  for (char ch : typed) {
    if (ch == '\n' && !multiLine_) {
      EndEdit();
      return;
    }
    if (replaceOnType_) {
      text_.clear();
      replaceOnType_ = false;
    }
    if (ch == '\b') {
      // Drop the last UTF-8 character whole.
      while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
      if (!text_.empty()) text_.pop_back();
    } else {
      text_ += ch;
    }
  }
  Show();
}

void EditorInputField::EndEdit() {
  if (sFocused != this) return;
  sFocused = nullptr;
  replaceOnType_ = false;
  Show();
  if (endEdit_) {
    auto fn = endEdit_;  // the handler may replace it
    fn(text_);
  }
}

void EditorInputField::Show() {
  if (label_) label_->SetText(text_);
  if (auto* img = GetNode().GetComponent<Image>()) img->SetSprite(sFocused == this ? kFocusSprite : kSprite);
}

}  // namespace pf
