/*
 * Builds ready-made UI nodes by adding a child to the parent and attaching components in layers:
 * images and texts start from the bare rect helpers, and buttons start from images. The Component
 * overloads only look up the node and forward to the Node versions.
 */
#include "engine/ui/ui_factory.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace pf::ui {

Node* MakeNode(Node* parent, std::string name, Vec2 anchor, Vec2 size) {
  Node* n = parent->AddChild(std::move(name));
  auto* r = n->AddComponent<RectTransform>();
  r->SetAnchor(anchor);
  // Pivot equals anchor, so a node anchored at {1, 0} has its own corner on the parent's corner
  // and stays inside it at position zero.
  r->SetPivot(anchor);
  r->SetSizeDelta(size);
  return n;
}

Node* MakeStretched(Node* parent, std::string name) {
  Node* n = parent->AddChild(std::move(name));
  n->AddComponent<RectTransform>()->Stretch();
  return n;
}

Canvas* MakeCanvas(Node* parent, std::string name, int sorting_order) {
  // Looked up from the parent before the new canvas exists, so the canvas cannot find itself. The
  // answer decides both the stretching and the sorting override.
  bool nested = parent->GetComponentInParent<Canvas>() != nullptr;
  Node* n = nested ? MakeStretched(parent, std::move(name)) : parent->AddChild(std::move(name));
  auto* c = n->AddComponent<Canvas>();
  c->SetSortingOrder(sorting_order);
  c->SetOverrideSorting(nested);
  return c;
}

Image* MakeImage(Node* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 size) {
  auto* img = MakeNode(parent, std::move(name), anchor, size)->AddComponent<Image>();
  img->SetSprite(std::move(sprite));
  return img;
}

Text* MakeText(Node* parent, std::string name, std::string text, float font_size, Color color) {
  auto* t = MakeStretched(parent, std::move(name))->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(font_size);
  t->SetColor(color);
  t->SetAlign(TextAlign::Center);
  return t;
}

Button* MakeButton(Node* parent, std::string name, std::string sprite, Vec2 size, Vec2 anchor) {
  Image* img = MakeImage(parent, std::move(name), std::move(sprite), anchor, size);
  // The Button shares the image's node, so callers can reach the picture through the button's
  // node.
  return img->GetNode().AddComponent<Button>();
}

ScrollView* MakeScrollView(Node* parent, std::string name, Vec2 size, bool vertical) {
  Node* view = MakeNode(parent, std::move(name), {0.5f, 0.5f}, size);
  auto* hit = view->AddComponent<Image>();  // catches drags between rows
  // Alpha 0 keeps the picture invisible while it still stands as the drag target.
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  auto* sv = view->AddComponent<ScrollView>();
  Node* content = view->AddChild("Content");
  auto* r = content->AddComponent<RectTransform>();
  auto* layout = content->AddComponent<LayoutGroup>(vertical ? LayoutGroup::Kind::Vertical : LayoutGroup::Kind::Horizontal);
  layout->SetFitContent(true);
  if (vertical) {
    // Both anchors lie on the top edge and span the full width, so a size delta of 0 makes the
    // content exactly as wide as the view. The height comes from the layout's fit, and the top
    // pivot makes it grow downwards.
    r->SetAnchors({0, 0}, {1, 0});
    r->SetPivot({0.5f, 0});
    r->SetSizeDelta({0, 0});
    layout->SetAlignment(TextAlign::Top);
  } else {
    // The same idea turned sideways: full height from the anchors, width from the layout, growing
    // to the right from the left edge.
    r->SetAnchors({0, 0}, {0, 1});
    r->SetPivot({0, 0.5f});
    r->SetSizeDelta({0, 0});
    layout->SetAlignment(TextAlign::Left);
  }
  sv->SetContent(r);
  sv->SetVertical(vertical);
  // Exactly one axis is switched on. Both are set because a ScrollView starts out vertical.
  sv->SetHorizontal(!vertical);
  return sv;
}

Node* MakeNode(Component* parent, std::string name, Vec2 anchor, Vec2 size) {
  return MakeNode(&parent->GetNode(), std::move(name), anchor, size);
}
Image* MakeImage(Component* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 size) {
  return MakeImage(&parent->GetNode(), std::move(name), std::move(sprite), anchor, size);
}
Text* MakeText(Component* parent, std::string name, std::string text, float font_size, Color color) {
  return MakeText(&parent->GetNode(), std::move(name), std::move(text), font_size, color);
}
Button* MakeButton(Component* parent, std::string name, std::string sprite, Vec2 size, Vec2 anchor) {
  return MakeButton(&parent->GetNode(), std::move(name), std::move(sprite), size, anchor);
}

}  // namespace pf::ui
