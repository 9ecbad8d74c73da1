#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The shared build of the login windows and the follow prize: a dimmed backdrop "BG", the
// panel "UI", its close button, and the art of this topic.
namespace social_ui {

inline constexpr const char* kArt = "art/app/login/";
inline constexpr const char* kClickSound = "qox_sound_button_clicked";

// Canvas at `sorting_order`, backdrop "BG" and the panel "UI" of `size`; returns the panel.
Node* MakeDialog(Node& window, int sorting_order, Vec2 size);
// The round close button "ButtonClose" in the panel's top-right corner.
Button* MakeCloseButton(Node* panel, Vec2 panel_size);
// A picture of this topic (file name under data/art/app/login/) at `position` from the centre.
Node* MakePicture(Node* parent, const std::string& name, const std::string& file, Vec2 position, Vec2 size);
// A button with a sign picture on its left and its label "Text" beside it.
Button* MakeSignButton(Node* parent, const std::string& name, const std::string& sprite, const std::string& sign,
                       Vec2 position, Vec2 size);
// The label of a button, through its child "Text".
Text* Label(Button* button);
// Label := the key's text, font and style; unchanged when the key has no text.
void Apply(Text* label, const char* key);
void PlayClick();

}  // namespace social_ui
}  // namespace pf
