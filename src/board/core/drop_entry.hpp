#pragma once
#include <cstdint>
#include <string>

#include "board/item_types.hpp"

namespace pf {

// One refill choice of a level; the key is (kind, colour, variant), the variant doubling as
// the layers of the dropped element.
struct DropEntry {
  EItemType kind = EItemType::cube;
  EColorType colour = EColorType::yellow;
  uint8_t variant = 1;
  int32_t weight = 0;
  std::string sprite;
  std::string label;
};

}  // namespace pf
