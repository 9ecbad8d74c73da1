/*
 * Spends a won level's remaining moves on hits against randomly drawn cubes, then fires the
 * boosters on the board in gravity order; Skip pays a score instead of playing this out. Run draws
 * the targets first, and that order matters: the draw counts movesAllowed minus movesUsed, and
 * every hit lowers movesAllowed through SpendMove. The class keeps no progress of its own, since
 * the counters and elements live in the board.
 */
#include "board/effects/end_level_bonus.hpp"

#include "board/core/game_play.hpp"
#include "board/rules/element_rule_table.hpp"

namespace pf::damage {

EndLevelBonus::EndLevelBonus(GamePlay& board) : mBoard(board), mDamage(board.Damage()) {}

// Insertion sort whose comparison is strict, so equal elements are never swapped. With the default
// direction the smaller gridY comes first: rows 3, 1, 2 become 1, 2, 3.
void EndLevelBonus::SortByGravity(std::vector<ElementData>& list, EDir direction) {
  auto ahead = [direction](const ElementData& a, const ElementData& b) {
    switch (direction) {
      case EDir::up: return a.gridY > b.gridY;
      case EDir::right: return a.gridX > b.gridX;
      case EDir::left: return a.gridX < b.gridX;
      default: return a.gridY < b.gridY;
    }
  };
  // Stable exchange sort: equal elements keep their order.
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j > 0 && ahead(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
  }
}

std::vector<GridPos> EndLevelBonus::PickMissileTargets() {
  GamePlay& board = mBoard;
  std::vector<GridPos> pool;
  for (const ElementData& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube) pool.push_back(e.Pos());
  }
  std::vector<GridPos> picked;
  // The number of draws is fixed before any move is spent. With 20 moves allowed and 17 used it
  // draws 3 cells, but only 2 if the board has 2 cubes; the third move then stays unspent.
  for (int left = board.Status().movesAllowed - board.Status().movesUsed; left > 0 && !pool.empty(); --left) {
    const size_t i = size_t(board.Random().NextInt(int(pool.size())));
    picked.push_back(pool[i]);
    // Removing the drawn cell keeps a cube from being aimed at twice.
    pool.erase(pool.begin() + static_cast<long>(i));
  }
  return picked;
}

// The counter shows one move less; movesLeft keeps what the bonus opened with, which the
// victory report sends.
void EndLevelBonus::SpendMove() { --mBoard.Status().movesAllowed; }

void EndLevelBonus::Land(GridPos cell) {
  mDamage.HitCell(cell, EItemType::rocket, EColorType::none, false, false);
  mBoard.MarkUnsettled();
}

void EndLevelBonus::MissileHit(GridPos cell) {
  SpendMove();
  mDamage.Events().OnBonusMissile(cell);
  Land(cell);
}

std::vector<int> EndLevelBonus::BoosterIds() {
  GamePlay& board = mBoard;
  std::vector<ElementData> boosters;
  for (EItemType kind : {EItemType::rocket, EItemType::bomb, EItemType::colorBall}) {
    for (const ElementData& e : board.Elements()) {
      if (e.alive && e.kind == kind) boosters.push_back(e);
    }
  }
  SortByGravity(boosters, board.Status().fallDirection);
  std::vector<int> ids;
  for (const ElementData& e : boosters) ids.push_back(e.index);
  return ids;
}

void EndLevelBonus::FireAllBoosters() {
  // A booster may make new ones (a propBox breaking): list again until none is left.
  for (auto ids = BoosterIds(); !ids.empty(); ids = BoosterIds()) {
    const int before = mDamage.BoostersFired();
    for (int id : ids) mDamage.FireBooster(id);
    // Boosters that did not fire are listed again, so without this check a round that fires
    // nothing would repeat forever.
    if (mDamage.BoostersFired() == before) break;  // only busy ones left: the board fires them later
  }
}

void EndLevelBonus::Run() {
  for (GridPos cell : PickMissileTargets()) MissileHit(cell);
  FireAllBoosters();
}

void EndLevelBonus::Skip(int missilesInFlight) {
  GamePlay& board = mBoard;
  GameStatus& status = board.Status();
  for (const ElementData& e : board.Elements()) {
    if (e.alive && (e.kind == EItemType::rocket || e.kind == EItemType::bomb || e.kind == EItemType::colorBall)) {
      status.score += mDamage.Rules().Get(e.kind).score;
    }
  }
  // Missiles in flight are paid separately because SpendMove has already taken their moves off
  // movesAllowed. With 20 allowed, 15 used and 2 in flight, this adds 500 + 200 = 700.
  status.score += kMissileScore * (status.movesAllowed - status.movesUsed) + kMissileScore * missilesInFlight;
  // Leaves no moves over, so they cannot be paid a second time.
  status.movesAllowed = status.movesUsed;
}

}  // namespace pf::damage
