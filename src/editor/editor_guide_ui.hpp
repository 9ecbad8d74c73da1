#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_panels_ui.hpp"
#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Component;
class EditorInputField;
class Node;
class Text;

// Building blocks of the guide, variant, pet and other small editor panels: the same panel,
// captioned buttons and number fields everywhere, and one way to show an editor tip.
// The guide, variant, pet, ice-breaker and assist panels' own helpers beside the panels' shared ones.
namespace guide_ui {

inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
inline constexpr const char* kClickSound = "qox_sound_button_clicked";

// The frame of an editor window: its own canvas, a dimmed back that swallows taps ("BG") and
// the panel "UI" of `size` in the middle, which it returns.
Node* WindowFrame(Node& window, int sortingOrder, Vec2 size, float dim = 0.6f);
// The window's captions in the current language now and after every language change.
void KeepCaptions(Component& window);
// The id of the level the editor has open (1 without an editor scene).
int EditedLevelId();

Node* Panel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size);
// A label on its own node `name`; the text sits on the child `name` + "Label".
Text* Label(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, Color colour = kDark);
// A label showing the text of `captionKey` in the current language (ApplyCaptions).
Text* CaptionLabel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize,
                   const std::string& captionKey);
// A button with a caption child "Text" that carries the text key `captionKey`.
Button* TextButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, const char* sprite,
                   const std::string& captionKey);
// A text field on node `name`; its shown text is the child "Text".
EditorInputField* Field(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize = 30);

using editor_ui::FindButton;
EditorInputField* FindField(Node& root, const std::string& name);
Text* FindLabel(Node& root, const std::string& name);
// Every button caption under the root takes its key's text in the current language.
void ApplyCaptions(Node& root);

void PlayClick();
// An editor message: the editor scene's tip (the floating tip without one).
using editor_ui::Tip;

// What an editor number field holds once editing ends: an empty text reads as `emptyAs`, a
// text that is not a whole number gives nothing (the field is ignored).
std::optional<int> ReadWholeNumber(std::string_view text, int emptyAs);

}  // namespace guide_ui
}  // namespace pf
