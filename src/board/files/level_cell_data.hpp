#pragma once
#include <cstdint>

namespace pf {

// One 44-byte cell record of a level file, fields in file order.
struct LevelCellData {
  static constexpr int kRecordBytes = 44;

  int32_t x = 0;
  int32_t y = 0;
  uint8_t exists = 1;
  uint8_t bubble = 0;
  uint8_t cage = 0;
  int32_t kind = 0;  // EItemType value
  uint8_t colour = 0;
  uint8_t layers = 1;
  uint8_t size = 1;
  uint8_t dir = 0;
  uint8_t openStatus = 0;
  uint8_t counter = 0;
  uint8_t rocketType = 0;
  uint8_t teleport = 0;  // odd: entrance, even: exit of pair (mark + 1) / 2
  uint8_t chain = 0;     // the rope over the cell, 0-2
  int32_t grass = 0;
  int32_t chainNet = 0;
};

}  // namespace pf
