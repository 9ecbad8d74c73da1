/*
 * Converts pet types to names and back through one table indexed by the enum value, so the table's
 * order must follow PetType.
 */
#include "pets/pet_type.hpp"

#include <array>

namespace pf {
namespace {
constexpr std::array<const char*, kPetTypeMax + 1> kNames = {
    "none", "dog", "cat", "panda", "flamingo", "tortoise", "pig", "woodpecker", "little_panda"};
}  // namespace

const char* PetTypeName(PetType type) {
  const int v = int(type);
  return v >= 0 && v <= kPetTypeMax ? kNames[size_t(v)] : "";
}

std::optional<PetType> PetTypeFromName(std::string_view name) {
  for (int v = 0; v <= kPetTypeMax; ++v)
    if (name == kNames[size_t(v)]) return PetType(v);
  return std::nullopt;
}

}  // namespace pf
