#pragma once
#include <string>

#include "engine/render/renderer.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;

// What the pet screens share: the click sound, keyed labels and the tip.
namespace pet_screen {
inline constexpr const char* kClickSound = "qox_sound_button_clicked";
void Click();
void Show(Node* node, bool shown);
// The key's text, font and style; unchanged when the key has no text.
void Key(Text* label, const char* key);
// A number in the current language's font.
void Number(Text* label, int value);
// A floating tip with the key's text; none when the key has no text.
void TipKey(const char* key);
// A button's child label "Text" renamed, so the driver and the code find it by that name.
Text* RenameLabel(Button* button, const char* name);
// A coin price on a button: coin icon and the label `name`.
Button* PriceButton(Node* parent, const char* name, const char* labelName, Vec2 anchor, Vec2 size,
                    const char* sprite = "art/ui/button_green.svg");
// The picture of popcorn, milk, cake or soap.
std::string CareSprite(ItemKind kind);
// Puts the node's pivot at its centre, so its anchor is where its middle stands.
Node* Centred(Node* node);
}  // namespace pet_screen

}  // namespace pf
