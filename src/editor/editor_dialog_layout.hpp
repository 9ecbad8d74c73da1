#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Node;
class Text;
class WindowBase;

// The shared look of the editor's dialogs: a dimmed screen with a panel, captions from the
// editor's text table, buttons with a caption, and the 0.3 s close the dialogs use.
namespace editor_layout {
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};

// Canvas, backdrop "BG" and panel "UI" of `size`; returns the panel.
Node* MakeDialog(Node& window, int sortingOrder, Vec2 size);
// A caption whose text is the key's in the current language (English until applied).
Text* MakeCaption(Node* parent, const std::string& name, const char* key, const std::string& english, Vec2 anchor,
                  Vec2 size, float fontSize);
Button* MakeTextButton(Node* parent, const std::string& name, const char* sprite, const char* key,
                       const std::string& english, Vec2 anchor, Vec2 size = {220, 88});
// Every caption under `root` takes its key's text again (on show and language change).
void ApplyCaptions(Node& root);
Button* FindButton(Node& root, const char* name);
// Hides the window `type` after `seconds`, as a task of `owner`.
void DelayToClose(const void* owner, const char* type, double seconds);
}  // namespace editor_layout

}  // namespace pf
