#pragma once
#include <string_view>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf::damage {

class DamageBoard;

// The cells each booster and combination reaches. Only cells that exist are listed, the
// origin included (it still holds covers to break).
class BoosterEffects {
 public:
  static constexpr int kBombRadius = 2;       // 5 x 5
  static constexpr int kBombBombRadius = 3;   // 7 x 7
  static constexpr int kRocketBombHalf = 1;   // 3 rows and 3 columns

  static std::vector<GridPos> Square(const DamageBoard& board, GridPos at, int radius);
  // Rows and columns through the origin, halfWidth either side.
  static std::vector<GridPos> Cross(const DamageBoard& board, GridPos at, int halfWidth);
  static std::vector<GridPos> CubesOfColour(const DamageBoard& board, EColorType colour);
  // The same into a list the caller keeps (emptied first): a booster fired every move then
  // allocates nothing once the list is warm.
  static void Rocket(const DamageBoard& board, GridPos at, bool vertical, std::vector<GridPos>& out);
  static void Square(const DamageBoard& board, GridPos at, int radius, std::vector<GridPos>& out);
  static void CubesOfColour(const DamageBoard& board, EColorType colour, std::vector<GridPos>& out);
  // The colour with the most free cubes; ties go to the lower colour; none without cubes.
  static EColorType MostCommonCubeColour(const DamageBoard& board);
  // The report class of a fired combination, empty for a single booster.
  static std::string_view ComboClass(int balls, int bombs, int rockets);
};

}  // namespace pf::damage
