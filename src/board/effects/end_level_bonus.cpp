#include "board/effects/end_level_bonus.hpp"

#include <random>

#include "board/rules/element_rule_table.hpp"

namespace pf::damage {

void EndLevelBonus::SortByGravity(std::vector<Element>& list, EDir direction) {
  auto ahead = [direction](const Element& a, const Element& b) {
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
  Board& board = mDamage.GetBoard();
  std::vector<GridPos> pool;
  for (const Element& e : board.Elements()) {
    if (e.alive && e.kind == EItemType::cube) pool.push_back({e.gridX, e.gridY});
  }
  std::vector<GridPos> picked;
  for (int left = board.movesAllowed - board.movesUsed; left > 0 && !pool.empty(); --left) {
    const size_t i = std::uniform_int_distribution<size_t>(0, pool.size() - 1)(board.rng);
    picked.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<long>(i));
  }
  return picked;
}

void EndLevelBonus::MissileHit(GridPos cell) {
  Board& board = mDamage.GetBoard();
  --board.movesAllowed;
  mDamage.HitCell(cell, EItemType::rocket, EColorType::none, false, false);
}

std::vector<int> EndLevelBonus::BoosterIds() {
  Board& board = mDamage.GetBoard();
  std::vector<Element> boosters;
  for (EItemType kind : {EItemType::rocket, EItemType::bomb, EItemType::colorBall}) {
    for (const Element& e : board.Elements()) {
      if (e.alive && e.kind == kind) boosters.push_back(e);
    }
  }
  SortByGravity(boosters, board.fallDirection);
  std::vector<int> ids;
  for (const Element& e : boosters) ids.push_back(e.index);
  return ids;
}

void EndLevelBonus::FireAllBoosters() {
  // A booster may make new ones (a propBox breaking): list again until none is left.
  for (auto ids = BoosterIds(); !ids.empty(); ids = BoosterIds()) {
    const int before = mDamage.BoostersFired();
    for (int id : ids) mDamage.FireBooster(id);
    if (mDamage.BoostersFired() == before) break;  // only busy ones left: the board fires them later
  }
}

void EndLevelBonus::Run() {
  for (GridPos cell : PickMissileTargets()) MissileHit(cell);
  FireAllBoosters();
}

void EndLevelBonus::Skip(int missilesInFlight) {
  Board& board = mDamage.GetBoard();
  for (const Element& e : board.Elements()) {
    if (e.alive && (e.kind == EItemType::rocket || e.kind == EItemType::bomb || e.kind == EItemType::colorBall)) {
      board.score += board.Rules().Get(e.kind).score;
    }
  }
  board.score += kMissileScore * (board.movesAllowed - board.movesUsed) + kMissileScore * missilesInFlight;
  board.movesAllowed = board.movesUsed;
}

}  // namespace pf::damage
