#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Component;
class Canvas;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;

// Short-hands for building windows in code. Every node made here has a RectTransform centred
// on its anchor (pivot = anchor) at anchored position (0, 0); move it with
// node->Rect()->SetAnchoredPosition(...). Typical build code:
//
//   auto* panel = ui::MakeImage(root, "Panel", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {600, 800});
//   auto* title = ui::MakeText(panel, "TextTitle", "Settings", 44);
//   auto* close = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", {80, 80});
//   close->OnClick([this] { Close(); });
namespace ui {

// A bare rect node: anchor (and pivot) `anchor`, size `size`.
Node* MakeNode(Node* parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 size = {100, 100});
// A rect node filling its parent.
Node* MakeStretched(Node* parent, std::string name);
// A root canvas (or a nested one overriding sorting when `parent` is inside a canvas).
Canvas* MakeCanvas(Node* parent, std::string name, int sorting_order = 0);
Image* MakeImage(Node* parent, std::string name, std::string sprite, Vec2 anchor = {0.5f, 0.5f},
                 Vec2 size = {100, 100});
// A label filling its parent, centred, wrapping.
Text* MakeText(Node* parent, std::string name, std::string text, float font_size, Color color = {1, 1, 1, 1});
// A sprite that takes pointer hits, with a Button on the same node.
Button* MakeButton(Node* parent, std::string name, std::string sprite, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
// A masked viewport with a content child (top-anchored, as wide as the view for vertical lists)
// holding a layout group of `kind` that fits its children.
ScrollView* MakeScrollView(Node* parent, std::string name, Vec2 size, bool vertical = true);

// The same, hanging the new node under a component's node (ui::MakeText(panel_image, ...)).
Node* MakeNode(Component* parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 size = {100, 100});
Image* MakeImage(Component* parent, std::string name, std::string sprite, Vec2 anchor = {0.5f, 0.5f},
                 Vec2 size = {100, 100});
Text* MakeText(Component* parent, std::string name, std::string text, float font_size, Color color = {1, 1, 1, 1});
Button* MakeButton(Component* parent, std::string name, std::string sprite, Vec2 size, Vec2 anchor = {0.5f, 0.5f});

}  // namespace ui
}  // namespace pf
