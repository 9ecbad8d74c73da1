/*
 * Builds one text node with the shared label style and leaves its string empty for the caller to
 * fill.
 */
#include "level_ui/continue_layout.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

Text* ContinueLabel(Node* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color colour,
                    bool outline) {
  constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
  Node* n = ui::MakeNode(parent, name, {0.5f, 0.5f}, size);
  n->Rect()->SetAnchoredPosition(pos);
  auto* t = n->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetAlign(TextAlign::Center);
  t->SetWrap(true);
  // The given font size is the upper bound; long texts shrink down to 16.
  t->SetBestFit(true, 16);
  t->SetColor(colour);
  if (outline) t->SetOutline(true, kOutline, 3);
  // Taps go through the label to whatever lies under it.
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

}  // namespace pf
