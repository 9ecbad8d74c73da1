#pragma once
#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Pieces the star competition windows share.
namespace star_windows {

inline constexpr const char* kClickSound = "qox_sound_button_clicked";

// The time left as hh:mm:ss (mm:ss below an hour), or the "Finished" text once under a second;
// a missing text leaves the label as it was.
void ShowCountDown(Text* label, int secondsLeft);
// The button's "Text" label takes the key's text, font and style.
void Caption(Button* button, const char* key);
// The count-down bar under the title; its label is "TextCountDown".
Node* CountDownBar(Node* panel, float y);
// A text button at the panel's bottom row, `x` from the middle.
Button* BottomButton(Node* panel, const char* name, float x, const char* sprite);
// The loading mark, centred `y` down from the panel's top; hidden.
Node* Loading(Node* panel, float y);
// Shows or hides a component's node; nothing for none.
void Show(Node* node, bool on);

}  // namespace star_windows
}  // namespace pf
