#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class DesktopDevice;
class Image;
class Node;
class Text;

// The shared build routines and look of the desktop stand-in overlays.
namespace stand_in_layout {

// Dark text fill on light panels and the outline of light text on dark backdrops.
inline constexpr Color kInk{0x3B / 255.f, 0x22 / 255.f, 0x57 / 255.f, 1};
inline constexpr const char* kButtonSound = "qox_sound_button_clicked";

// The platform's desktop device, or null when the game runs on another one (the headless
// driver, tests without a device): the overlays then open and close but report nothing.
DesktopDevice* Desktop();

// Gives the window its own full-screen canvas at `sorting_order`.
void MakeCanvas(Node& window, int sorting_order);
// A full-screen picture that swallows the taps meant for the game below.
Image* MakeBackdrop(Node& window, const std::string& sprite);
// The dimmed sheet of a stand-in dialog: its canvas, the backdrop "Background" and the framed
// panel "Panel" of `size` in the middle, which it returns.
Image* MakeSheet(Node& window, int sorting_order, Vec2 size);
// A label at `position` (from the parent's centre) of `size`, showing `english` until the
// window applies the key's text.
Text* MakeLabel(Node* parent, const std::string& name, const std::string& english, float font_size, Vec2 position,
                Vec2 size, bool on_dark);
// A sprite button with a centred label child "Text".
Button* MakeTextButton(Node* parent, const std::string& name, const std::string& sprite, const std::string& english,
                       Vec2 position, Vec2 size);
// A progress bar at `position` of `size`: the frame "ImageProgressFrame" and its horizontal
// fill "ImageProgress", which it returns.
Image* MakeProgressBar(Node& window, Vec2 position, Vec2 size);
// The button's label.
Text* ButtonLabel(Button* button);

// Label := the key's text in the current language (with "{0}" replaced by `arg`), its font
// and style. Unchanged when the key has no text.
void ApplyText(Text* label, const char* key, const std::string& arg = {});
// Whole seconds shown for a count-down: rounded up, never below zero.
int SecondsShown(double remaining);
void PlayButtonSound();

}  // namespace stand_in_layout
}  // namespace pf
