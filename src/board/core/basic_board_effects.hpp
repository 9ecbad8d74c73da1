#pragma once
#include "board/core/board_effects.hpp"

namespace pf {

// Stand-in booster effects until the damage and effects code replaces them: a rocket clears its
// row or column, a bomb the 5x5 around it, a colour ball every cube of its colour; touching
// boosters combine (rockets: row and column; rocket and bomb: three rows and three columns;
// bombs: 9x9; a ball with a rocket or bomb: that booster on every cube of the ball's colour;
// balls: the whole board). Everything hits through GamePlay::DamageCell, so a booster in the
// way fires too. It acts at once and needs no frames.
class BasicBoardEffects : public BoardEffects {
 public:
  void FireBoosters(GamePlay& board, const std::vector<int>& boosters) override;
};

}  // namespace pf
