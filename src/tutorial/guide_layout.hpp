#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;

// The pieces every guide window is built from. Positions are anchored positions from the
// window's centre in design pixels (720 × 1280). Nothing but the Next button, the Next area
// and the blocker takes a tap: the board below a guide keeps its own input.
namespace guide_layout {
inline constexpr Vec2 kTipSize{600, 190};
inline constexpr Vec2 kHandSize{120, 140};
// A tip bubble with a child "Text" (and the path "Image1/Text" when `nested`).
Node* Tip(Node& window, const std::string& name, Vec2 pos, bool nested = false);
// The hand: the tap motion between its marks "StartPos" and "EndPos" moves "HandImage".
Node* Hand(Node& window);
// A green button with a "Text" label ("Next" unless a key is given later).
Node* TextButton(Node& window, const std::string& name, Vec2 pos, const std::string& key);
// A tap area over the whole window, drawn clear but for a Next button's look ("Caption", with
// a "Text" label) that says where to tap.
Node* TapArea(Node& window, const std::string& name);
// An arrow pointing down, turned by `degrees`.
Node* Arrow(Node& window, const std::string& name, Vec2 pos, float degrees = 0);
// A full-screen blocker that swallows every tap.
Node* Blocker(Node& window, const std::string& name);
// A round button showing a paw, for the pet's skill.
Node* PetButton(Node& window, const std::string& name, Vec2 pos);
}  // namespace guide_layout

}  // namespace pf
