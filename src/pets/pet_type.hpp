#pragma once
#include <optional>
#include <string_view>

namespace pf {

// The kind of a pet. The value names are part of the per-pet save keys.
enum class PetType : int {
  none = 0,
  dog = 1,
  cat = 2,
  panda = 3,
  flamingo = 4,
  tortoise = 5,
  pig = 6,
  woodpecker = 7,
  little_panda = 8,
};

inline constexpr int kPetTypeMax = 8;

// "dog" … "little_panda"; "none" for none, "" for a value outside the enumeration.
const char* PetTypeName(PetType type);
std::optional<PetType> PetTypeFromName(std::string_view name);
// A pet that can stand in the HUD (dog 1 … little panda 8).
inline bool IsPlayablePetType(int value) { return value >= 1 && value <= kPetTypeMax; }

}  // namespace pf
