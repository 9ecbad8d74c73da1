#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;
class Text;

// The out-of-moves windows' labels: centred at `pos` in the parent, wrapping and shrinking to
// fit, optionally outlined in the dark outline colour; the text comes later from a key.
Text* ContinueLabel(Node* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color colour,
                    bool outline);

}  // namespace pf
