/*
 * Builds the editor's text field from an image box, a label inside it and the field component on
 * the box's own node.
 */
#include "editor/editor_input_field.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

EditorInputField* EditorInputField::Make(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize) {
  Image* box = ui::MakeImage(parent, name, kSprite, anchor, size);
  // The box has to catch taps, as the field component sits on its node.
  box->SetRaycastTarget(true);
  Text* label = ui::MakeText(box, "Text", "", fontSize, Color::FromHex(0x3B2257ff));
  label->SetWrap(false);
  label->SetBestFit(true, 12);
  auto* field = box->GetNode().AddComponent<EditorInputField>();
  field->SetSprites(kSprite, kFocusSprite);
  return field;
}

}  // namespace pf
