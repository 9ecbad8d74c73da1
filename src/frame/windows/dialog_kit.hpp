#pragma once
#include <functional>

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The pieces every pop-up is built from: a dimmed background with a framed panel, labels and
// green text buttons, and the standard animated close.
namespace dialog_kit {

inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};

// A node named `name` carrying its own label (so the driver finds the text by that name),
// shrinking to fit down to half its size.
Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize, Color colour = kDark);
// A white title with the dark outline, shrinking to fit down to 24.
Text* Heading(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize);
// Wrapped body text, shrinking to fit down to 18.
Text* Paragraph(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize = 32);
// A button of the sprite (green by default) with a child label "Text".
Button* TextButton(Node* parent, const char* name, Vec2 anchor, Vec2 size, const char* sprite = "art/ui/button_green.svg");
// Lays `label` (a node beside `icon` on the same button) over the part of the button on the
// other side of the icon, its text on one line shrinking to fit there instead of running over it.
void LabelBeside(Node* label, const Node* icon);
// Window canvas, dimmed background "BG" and a panel "UI" of the size; returns the panel.
Node* DialogFrame(Node& window, int sortingOrder, Vec2 panelSize);
// The click sound, the close animation, then the window hides by its type name and `then` runs.
void CloseAnimated(Node* panel, Node* background, const char* windowType, std::function<void()> then = {});
// Font and style of the current language, for numbers and prices.
void ApplyLanguageStyle(Text* label);

}  // namespace dialog_kit
}  // namespace pf
