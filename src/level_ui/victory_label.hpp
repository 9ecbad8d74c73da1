#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;
class Text;

// The labels of the end-of-level screens: centred, outlined in the art's dark outline, shrunk
// to fit, never taking a tap.
Text* MakeVictoryLabel(Node* parent, const std::string& name, const std::string& text, float size, Vec2 anchor,
                       Vec2 box);

}  // namespace pf
