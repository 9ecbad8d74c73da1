#pragma once
#include <functional>

#include "pets/pet_type.hpp"

namespace pf {

class Node;

// The templates of the pets' figures: one per pet type, each making the figure's node (the
// skeleton, its effect objects, inactive, and the pet's actor) under a parent. The figure is
// returned inactive so its caller places it before it starts.
class PetResourceManager {
 public:
  using Template = std::function<Node*(Node& parent)>;
  // None for `none` and any value outside the pet types.
  static Template GetPetTemplate(PetType type);
};

}  // namespace pf
