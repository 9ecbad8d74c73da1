#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;
class Text;

// The pieces the developer window and its panels share.
namespace developer_ui {

inline constexpr const char* kTick = "art/app/developer/tick.svg";
inline constexpr const char* kTextBack = "art/app/developer/text_back.svg";

// A panel of the window on its own node `name`, covering the window's middle, hidden until shown.
Node* SubPanel(Node* parent, const std::string& name, Vec2 size);
// A left-aligned, wrapping text of live values on a pale backing.
Text* InfoText(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize);
// Puts the map marker (where it stands and where it walks to) on level index `index`, kept
// inside the level list because the map reads it as one, and refreshes the map; the index used.
int MoveMapMarker(int index);
// The text of `key` in the current language, or the key itself when it has none.
std::string Caption(const std::string& key);

}  // namespace developer_ui
}  // namespace pf
