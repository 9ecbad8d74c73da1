#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "player/pack_info.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Building blocks the shop's windows share: labels, buttons, the panel, texts in the current
// language, the content list of a pack and the guarded purchase start.
namespace shop_ui {

inline constexpr const char* kClickSound = "qox_sound_button_clicked";
inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
inline constexpr Color kGold{0.79f, 0.54f, 0.f, 1};

// A node named `name` carrying its own label (so the driver finds the text by that name).
Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize, Color colour = kDark);
// A green button with a child label "Text".
Button* TextButton(Node* parent, const char* name, Vec2 anchor, Vec2 size, const char* sprite = "art/ui/button_green.svg");
// Window canvas, dimmed background "BG" and a panel "UI" of the size; returns the panel.
Node* DialogFrame(Node& window, int sortingOrder, Vec2 panelSize);
using ::pf::FindText;
// The standard close of a pop-up: the click sound, the close animation, then the window
// hides by its type name and `then` runs.
void CloseAnimated(Node* panel, Node* background, const char* windowType, std::function<void()> then = {});
using ::pf::FindButton;

// The key's text, font and style into the label; unchanged when the key has no text.
void ApplyKey(Text* label, const char* key);
// Font and style of the current language, for numbers and prices.
void ApplyLanguageStyle(Text* label);

// One entry of a pack's content list: icon name and the count text.
struct ContentEntry {
  std::string icon;
  std::string text;
};
// Boosters, pet power and coupons in the shop's order, each when above 0, then infinite lives.
std::vector<ContentEntry> PackContents(const PackInfo& pack);
// The price in force of the pack's commodity, "" when the catalogue has none.
std::string PriceText(const PackInfo& pack);
// A number printed plainly: no trailing zeros ("1.5", "3").
std::string PlainNumber(float value);
// "12h" below a day, else days "1.5d"; the shop rows' life text.
std::string HoursOrDays(float hours);
// "1,000": thousands separators, no decimals.
std::string Thousands(int value);

// Starts the store purchase of the commodity as a buy button does; a second tap while that
// purchase is still in flight is ignored. False when nothing was started.
bool Buy(int commodityId);
// The active store sells the commodity (an offer it lacks is hidden).
bool IsOffered(int commodityId);
// The game is in the level scene.
bool InLevel();

}  // namespace shop_ui
}  // namespace pf
