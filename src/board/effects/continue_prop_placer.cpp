/*
 * Turns randomly chosen cubes into boosters on a timer. PlaceBoosters fixes the kinds and cells
 * and takes the input lock; Update then has to be called until it returns false, since the last
 * placement releases that lock.
 */
#include "board/effects/continue_prop_placer.hpp"

#include <cstdlib>

#include "board/core/game_play.hpp"
#include "board/effects/booster_effects.hpp"

namespace pf::damage {

std::vector<GridPos> PickSpreadCubes(GamePlay& board, int count, const std::vector<GridPos>& taken) {
  std::vector<GridPos> pool;
  for (const ElementData& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube) pool.push_back(e.Pos());
  }
  std::vector<GridPos> near = taken;
  std::vector<GridPos> picks;
  for (int k = 0; k < count && !pool.empty(); ++k) {
    GridPos pick{};
    for (int tries = 0; tries <= ContinuePropPlacer::kRedraws; ++tries) {
      pick = pool[size_t(board.Random().NextInt(int(pool.size())))];
      bool close = false;
      // Distance counts columns plus rows, so a side neighbour (1) is too close while a diagonal
      // one (2) is fine.
      for (GridPos earlier : near) close |= std::abs(earlier.x - pick.x) + std::abs(earlier.y - pick.y) < 2;
      if (!close) break;
    }
    picks.push_back(pick);
    near.push_back(pick);
    // Leaving the pool keeps a cell from being picked twice, even when the redraws run out.
    std::erase(pool, pick);
  }
  return picks;
}

ContinuePropPlacer::ContinuePropPlacer(GamePlay& board) : mBoard(board), mDamage(board.Damage()) {}

void ContinuePropPlacer::PlaceBoosters(int rockets, int bombs, int colourBalls) {
  GamePlay& board = mBoard;
  mKinds.clear();
  mPicks.clear();
  for (int i = 0; i < rockets; ++i) mKinds.push_back(EItemType::rocket);
  for (int i = 0; i < bombs; ++i) mKinds.push_back(EItemType::bomb);
  for (int i = 0; i < colourBalls; ++i) mKinds.push_back(EItemType::colorBall);
  mPicks = PickSpreadCubes(board, int(mKinds.size()), {});
  // With too few cubes the tail is cut, so colour balls go first, then bombs. Equal lengths also
  // keep the index in Update right.
  mKinds.resize(mPicks.size());
  mWait = kFirstDelay;
  mActive = !mPicks.empty();
  if (mActive) board.BeginInputLock();
}

bool ContinuePropPlacer::Update(float seconds) {
  if (!mActive) return false;
  GamePlay& board = mBoard;
  mWait -= seconds;
  while (mActive && mWait <= 0.0f) {
    // Kinds shrink while picks stay whole: 4 picks with 3 kinds left give index 1.
    const GridPos cell = mPicks[mPicks.size() - mKinds.size()];
    const EItemType kind = mKinds.front();
    mKinds.erase(mKinds.begin());
    const ElementData* e = board.ElementOnCell(cell);
    // The cube may have gone since it was picked; the board's commonest colour then stands in.
    const EColorType colour = e && e->kind == EItemType::cube ? e->colour : BoosterEffects::MostCommonCubeColour(board);
    mDamage.HitCell(cell, kind, colour, true, false);
    // Adding keeps the overshoot, so one long frame can place several boosters: 1.75 seconds at
    // the start places two and leaves 0.25.
    mWait += kInterval;
    if (mKinds.empty()) {
      mActive = false;
      board.EndInputLock();
    }
  }
  return mActive;
}

}  // namespace pf::damage
