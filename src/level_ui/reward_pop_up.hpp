#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;
class Text;

// What the two reward pop-ups share: the full-screen tap-to-close background, the tap label,
// the point coins fly from, and the coin flight to the counter when the screen below shows one.
namespace reward_pop_up {
inline constexpr const char* kClickSound = "qox_sound_button_clicked";
inline constexpr const char* kTapKey = "TapToContinue";
inline constexpr int kSortingOrder = 800;  // over the screens rewards are granted from

// The window's canvas, its dark background "BG" that takes the taps, "TapToContinue" and the
// coin start "CoinStartPos"; returns the background.
Node* MakeFrame(Node& window);
// Every name open and active: none of `blocking`, and at least one of the counter screens
// (home screen, map, shop).
bool CoinFlightAllowed(std::initializer_list<std::string_view> blocking);
// The screen point of a marker's centre (taken before its window hides).
Vec2 ScreenCentre(const Node* marker);
// Flies coins/5 coins from the screen point to the counter and runs `done` when they land; with
// no overlay there is nothing to watch, so `done` runs at once.
void FlyCoins(Vec2 from, int coins, std::function<void()> done);
// The tap label, lifted over the bottom inset, in the current language.
void ApplyTapText(Text* label);
// A second show before the player closed the first: both callers go on, the first first.
std::function<void()> Chain(std::function<void()> first, std::function<void()> second);
// Opens the pop-up of `type` and shows what it is given; with no pop-up to open, `closed` runs
// at once.
void Open(const char* type, const std::function<void(Node&, std::function<void()>)>& show, std::function<void()> closed);
// "×" and the text, as the pop-ups write amounts.
std::string TimesText(const std::string& text);
}  // namespace reward_pop_up

}  // namespace pf
