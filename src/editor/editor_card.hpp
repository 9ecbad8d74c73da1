#pragma once
#include <cstdint>
#include <string>

#include "board/item_types.hpp"

namespace pf {

// One card of the editor's element palette: the tool or element the scene paints with.
struct EditorCard {
  int32_t id = 0;
  bool cellTool = false;   // adds or deletes board cells
  bool panelTool = false;  // opens the curtains or ice-breaker panel of the pressed cell
  int32_t teleport = 0;    // kind none: 0 eraser, 1..18 the teleport mark to set
  EItemType kind = EItemType::none;
  EColorType colour = EColorType::none;
  int32_t direction = 0;
  int32_t rocketType = 0;
  int32_t openStatus = 0;
  uint8_t layers = 1;
  uint8_t size = 1;
  std::string sprite;
  std::string label;
};

}  // namespace pf
