#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

// Named object layers (at most 32): cameras cull by them, physics filters by them.
// "Default" is 0; other names get the next free id the first time they are asked for.
class Layers {
 public:
  static constexpr int kDefault = 0;
  static int Id(std::string_view name);
  static std::string Name(int id);  // "" for an unknown id
  static std::uint32_t Mask(int id) { return id >= 0 && id < 32 ? (1u << id) : 0u; }
  static constexpr std::uint32_t kAll = 0xffffffffu;
};

// Named sorting layers. Index order is draw order; "Default" is 0. Register the game's layers in
// their order at boot; an unknown name asked later joins at the top.
class SortingLayers {
 public:
  static int Index(std::string_view name);
};

}  // namespace pf
