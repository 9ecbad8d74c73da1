#include "platform/standin/stand_in_text_field.hpp"

#include <utility>

#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {

StandInTextField* StandInTextField::Make(Node* parent, const std::string& name, Vec2 position, Vec2 size, bool secret,
                                         std::size_t max_length, std::function<bool(char)> allowed) {
  Image* box = ui::MakeImage(parent, name, kSprite, {0.5f, 0.5f}, size);
  box->SetRaycastTarget(true);
  box->SetSlice({20, 20, 20, 20});
  box->GetNode().Rect()->SetAnchoredPosition(position);
  stand_in_layout::MakeLabel(&box->GetNode(), "Text", "", 36, {0, 0}, {size.x - 32, size.y - 12}, false);
  auto* field = box->GetNode().AddComponent<StandInTextField>();
  field->secret_ = secret;
  field->max_length_ = max_length;
  field->allowed_ = std::move(allowed);
  return field;
}

void StandInTextField::Awake() {
  if (Node* n = GetNode().FindChild("Text")) label_ = n->GetComponent<Text>();
  Pointer().Typed.Connect(*this, [this](const std::string& typed) {
    if (sFocused == this) Type(typed);
  });
  Show();
}

void StandInTextField::OnDisable() {
  if (sFocused == this) sFocused = nullptr;
}

void StandInTextField::OnDestroy() {
  if (sFocused == this) sFocused = nullptr;
}

void StandInTextField::SetValue(std::string value) {
  value_ = std::move(value);
  Show();
}

void StandInTextField::Focus() {
  StandInTextField* before = sFocused;
  sFocused = this;
  replace_on_type_ = true;
  if (before && before != this) before->Show();
  Show();
}

void StandInTextField::Type(const std::string& typed) {
  for (char ch : typed) {
    if (ch == '\n') {
      sFocused = nullptr;
      Show();
      if (enter_) enter_();
      return;
    }
    if (std::exchange(replace_on_type_, false)) value_.clear();
    if (ch == '\b') {
      if (!value_.empty()) value_.pop_back();
    } else if (value_.size() < max_length_ && (!allowed_ || allowed_(ch))) {
      value_ += ch;
    }
  }
  Show();
}

void StandInTextField::Show() {
  if (label_) label_->SetText(secret_ ? std::string(value_.size(), '*') : value_);
  if (auto* img = GetNode().GetComponent<Image>()) img->SetSprite(sFocused == this ? kFocusSprite : kSprite);
}

}  // namespace pf
