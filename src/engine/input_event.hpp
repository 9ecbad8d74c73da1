#pragma once
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

// What a backend (SDL window, headless driver, test) feeds the engine each frame.
// Positions are canvas coordinates in logical pixels, y down.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Back, Quit, Screenshot, Wheel, Text } kind = Kind::PointerDown;
  InputEvent() = default;
  // Most events are a kind and a place; the other fields are set by name where a kind needs them.
  InputEvent(Kind k, Vec2 p = {}, int pointer = 0) : kind(k), position(p), pointer_id(pointer) {}
  Vec2 position;
  int pointer_id = 0;  // a second finger has id 1; one pointer is enough for the game
  std::string path;    // Screenshot: where to write the PNG
  // Text: the typed UTF-8 text; "\b" is the erase key, "\n" the enter key.
  std::string text;
  float wheel = 0;     // Wheel: notches turned, positive away from the user
};

using InputQueue = std::vector<InputEvent>;

}  // namespace pf
