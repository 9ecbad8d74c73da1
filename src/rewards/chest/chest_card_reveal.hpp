#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"

namespace pf {

class Node;
class SkeletonAnimation;

// The staging both prize boxes share: cards built under a window's body, a box that drops in,
// and the reveal that flies each card out of the box, flips it and lays it on its place.
namespace chest_card_reveal {

inline constexpr float kCardGapSeconds = 1;
inline constexpr float kAfterLastSeconds = 0.25f;

// Three cards "element_0".."element_2" under `ui`, each with a face "bg" (icon "Icon",
// "TextName", "TextNum", a hidden free-gold badge "FreeGold" with "TextFreeGold") and a back
// "back"; all hidden.
void BuildCards(Node* ui);
// The card places for `count` prizes (one to three; none for any other count), y down.
std::vector<Vec2> Layout(int count);
// The box figure under `content` at rest, scale `scale`.
SkeletonAnimation* MakeBox(Node* content, float scale);
// Card i goes out 1 s after card i - 1: from `start` up to its height, flipped, onto its place;
// `landed(i)` runs as it settles. The box plays "animation2" for the first card and
// "animation3" for the others. `allOut` runs 0.25 s after the last card left.
Task Reveal(std::vector<Node*> cards, std::vector<Vec2> places, Vec2 start, SkeletonAnimation* box,
            std::function<void(int)> landed, std::function<void()> allOut);
// Card state between openings: hidden, face down, unscaled.
void ResetCard(Node* card);
// A button's inner "Image" pops in from small.
void PopIn(Node* image);
// Claimed: card i shrinks away 0.2 s + 0.1 s x i in, the box after the last card, and `gone`
// runs once the box has shrunk.
Task ShrinkAway(std::vector<Node*> cards, SkeletonAnimation* box, std::function<void()> gone);
// Where `at` stands on the screen, for a coin flight from there.
Vec2 ScreenPoint(const Node& window, Node* at);
// The home screen blurs behind a box while one is shown: on as a box window shows, off as it
// hides; the blur ends only when the last box shown has gone.
void BlurBehind(bool on);

}  // namespace chest_card_reveal
}  // namespace pf
