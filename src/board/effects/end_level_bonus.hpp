#pragma once
#include <vector>

#include "board/damage/board_damage.hpp"

namespace pf {
class GamePlay;
}

namespace pf::damage {

// After a win: the moves left become missiles that turn cubes into rockets, then every booster
// fires, farthest along gravity first.
class EndLevelBonus {
 public:
  static constexpr int kMissileScore = 100;  // a rocket's score value

  explicit EndLevelBonus(GamePlay& board);

  // Draws one cube per remaining move (each cube at most once); the cells to aim at.
  std::vector<GridPos> PickMissileTargets();
  // One missile landing: the cube becomes a rocket; spends one move.
  void MissileHit(GridPos cell);
  // The same in two steps, for a missile drawn in flight: the move goes when it leaves the
  // moves counter, the cube turns when it lands.
  void SpendMove();
  void Land(GridPos cell);
  // The boosters on the board (rockets, bombs, colour balls), farthest along gravity first.
  std::vector<int> BoosterIds();
  // Fires every booster on the board in gravity order until none is left.
  void FireAllBoosters();
  // The whole bonus at once.
  void Run();
  // Skip: pays the boosters' scores, a rocket's score per move left and per missile in flight.
  void Skip(int missilesInFlight);

  static void SortByGravity(std::vector<ElementData>& elements, EDir direction);

 private:
  GamePlay& mBoard;
  BoardDamage& mDamage;
};

}  // namespace pf::damage
