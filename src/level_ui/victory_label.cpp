/*
 * Creates a node with a Text component under the given parent and applies the shared style; the
 * Text is returned so that the caller can move its node or change its words later.
 */
#include "level_ui/victory_label.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

Text* MakeVictoryLabel(Node* parent, const std::string& name, const std::string& text, float size, Vec2 anchor,
                       Vec2 box) {
  Node* n = ui::MakeNode(parent, name, anchor, box);
  auto* t = n->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlign(TextAlign::Center);
  t->SetBestFit(true, 18);
  t->SetOutline(true, {0.23f, 0.13f, 0.34f, 1}, 3);
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace pf
