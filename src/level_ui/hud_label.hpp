#pragma once
#include <string>

namespace pf {

class Node;
class Text;

// A one-line HUD label filling its new node: outlined, shrinking to fit, taking no taps.
Text* HudLabel(Node* parent, const std::string& name, const std::string& text, float size);

}  // namespace pf
