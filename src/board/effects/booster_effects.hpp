#pragma once
#include <string_view>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {
class GamePlay;
}

namespace pf::damage {

// The cells each booster and combination reaches. Only cells that exist are listed, the
// origin included (it still holds covers to break).
class BoosterEffects {
 public:
  static constexpr int kBombRadius = 2;       // 5 x 5
  static constexpr int kBombBombRadius = 3;   // 7 x 7
  static constexpr int kRocketBombHalf = 1;   // 3 rows and 3 columns

  static std::vector<GridPos> Rocket(const GamePlay& board, GridPos at, bool vertical);
  static std::vector<GridPos> Square(const GamePlay& board, GridPos at, int radius);
  // Rows and columns through the origin, halfWidth either side.
  static std::vector<GridPos> Cross(const GamePlay& board, GridPos at, int halfWidth);
  static std::vector<GridPos> CubesOfColour(const GamePlay& board, EColorType colour);
  static std::vector<GridPos> Everything(const GamePlay& board);
  // The colour with the most free cubes; ties go to the lower colour; none without cubes.
  static EColorType MostCommonCubeColour(const GamePlay& board);
  // The report class of a fired combination, empty for a single booster.
  static std::string_view ComboClass(int balls, int bombs, int rockets);
};

}  // namespace pf::damage
