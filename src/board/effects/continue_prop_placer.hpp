#pragma once
#include <vector>

#include "board/damage/board_damage.hpp"

namespace pf {
class GamePlay;
}

namespace pf::damage {

// Picks up to `count` cubes apart from each other and from `taken`: a draw on or next to one of
// them is drawn again, five draws in all, the last one standing. Fewer when the cubes run out.
std::vector<GridPos> PickSpreadCubes(GamePlay& board, int count, const std::vector<GridPos>& taken);

// The continue offer's boosters: picks cubes apart from each other, then turns them into
// boosters one by one while the board is held busy.
class ContinuePropPlacer {
 public:
  static constexpr float kFirstDelay = 1.0f;
  static constexpr float kInterval = 0.5f;
  static constexpr int kRedraws = 4;

  explicit ContinuePropPlacer(GamePlay& board);

  void PlaceBoosters(int rockets, int bombs, int colourBalls);
  // Advances the placer; false once every booster is placed (the busy mark is released).
  bool Update(float seconds);
  const std::vector<GridPos>& Picks() const { return mPicks; }

 private:
  GamePlay& mBoard;
  BoardDamage& mDamage;
  std::vector<GridPos> mPicks;
  std::vector<EItemType> mKinds;
  float mWait = 0.0f;
  bool mActive = false;
};

}  // namespace pf::damage
