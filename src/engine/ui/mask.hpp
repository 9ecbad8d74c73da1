#pragma once
#include "engine/scene/component.hpp"

namespace pf {

// Clips everything drawn below the node to the node's rectangle (screen-aligned bounds), and
// keeps pointer hits outside that rectangle from reaching the children.
class Mask : public Component {};

}  // namespace pf
