#pragma once
#include <cstdint>
#include <vector>

#include "board_views/element_joins.hpp"
#include "board_views/element_view.hpp"

namespace pf {

// A cement wall: one of a few stone textures picked at start, a crack look per remaining layer,
// and joins to the walls to its left and below.
class CementWall {
 public:
  static constexpr int kTextures = 3;

  static void Install(ElementView& view, int looks);
  // The texture index a seed draws, uniform over 0 .. count - 1.
  static int DrawTexture(uint32_t seed, int count);
  // Seed of a wall at p: fixed per cell so a level always shows the same walls.
  static uint32_t CellSeed(GridPos p);
  // Shows one texture drawn from the seed and hides the others.
  void PickTexture(ElementView& view, uint32_t seed) const;

  ElementJoins joins;
  std::vector<size_t> mObjectList;   // look i shown exactly when layers == i + 1
  std::vector<size_t> mTextureList;
};

}  // namespace pf
