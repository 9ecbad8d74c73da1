/*
 * Builds a login input box as an image with a text label inside, then attaches the field component
 * and sets its look and input rules.
 */
#include "platform/standin/stand_in_text_field.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {

StandInTextField* StandInTextField::Make(Node* parent, const std::string& name, Vec2 position, Vec2 size, bool secret,
                                         std::size_t max_length, std::function<bool(char)> allowed) {
  Image* box = ui::MakeImage(parent, name, kSprite, {0.5f, 0.5f}, size);
  box->SetRaycastTarget(true);
  box->SetSlice({20, 20, 20, 20});
  box->GetNode().Rect()->SetAnchoredPosition(position);
  // The label is inset by 16 at each side and 6 above and below: a 400 by 80 box gets a 368 by 68
  // label.
  stand_in_layout::MakeLabel(&box->GetNode(), "Text", "", 36, {0, 0}, {size.x - 32, size.y - 12}, false);
  auto* field = box->GetNode().AddComponent<StandInTextField>();
  field->SetSprites(kSprite, kFocusSprite);
  field->SetSecret(secret);
  field->SetMaxLength(max_length);
  field->SetAllowed(std::move(allowed));
  return field;
}

}  // namespace pf
