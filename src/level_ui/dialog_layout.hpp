#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The look the special levels' dialogs share: a dark backdrop that takes the taps, the panel,
// labels named for the code that finds them, and buttons with a label.
namespace dialog_layout {
inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
// The window's canvas, the backdrop "BG" and the panel "UI" of `size`; returns the panel.
Node* MakeDialog(Node& window, int sortingOrder, Vec2 size);
// A node `name` holding the text `name` + "Label".
Text* MakeLabel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, Color colour = kDark);
// A nine-sliced button with its label `label` (empty until the texts are applied).
Button* MakeTextButton(Node* parent, const std::string& name, const std::string& art, Vec2 size, Vec2 anchor,
                       const std::string& label, float fontSize);
// The label MakeLabel made under `name`, or null.
Text* FindLabel(Node& root, const std::string& name);
Text* FindText(Node& root, const std::string& name);
Button* FindButton(Node& root, const std::string& name);
}  // namespace dialog_layout

}  // namespace pf
