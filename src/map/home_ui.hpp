#pragma once
#include <string>

#include "engine/render/renderer.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Building blocks the home screen and its small windows share.
namespace home_ui {

inline constexpr const char* kClickSound = "qox_sound_button_clicked";
inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// The dimming background "BG" that swallows taps outside the panel.
Node* MakeBackdrop(Node& window);
// The panel "UI" in the middle of the window.
Node* MakePanel(Node& window, Vec2 size);
// A node `name` holding the text `name` + "Label" (so the driver finds the node, the code the text).
Text* MakeLabel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, Color colour);
// A button with its label in the child "Text", set from `key` later by the window.
Button* MakeTextButton(Node* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 anchor,
                       const std::string& templateText);
// White counter text with the dark outline of the number style.
Text* MakeNumber(Node* parent, const std::string& name, const std::string& text, float fontSize);

// Pivot at the centre, so an anchor places the middle of the node.
void Centre(Node* node);

using ::pf::FindButton;
using ::pf::FindText;

}  // namespace home_ui
}  // namespace pf
