#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/core/grid_neighbours.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

// Groups: same-colour cube groups, touching boosters, group sizes and the idle hint.

bool GamePlay::CubeGroupable(const CellData& c, const ElementData* e) const {
  return e && e->kind == EItemType::cube && !e->busy && IsCubeColour(e->colour) && !c.HoldsElement();
}

std::vector<int> GamePlay::FindGroup(GridPos start) const {
  std::vector<int> out;
  const CellData* c0 = GetCell(start);
  if (!c0) return out;
  const ElementData* e0 = ElementAt(c0->elementIndex);
  if (!CubeGroupable(*c0, e0)) return out;
  uint32_t stamp = ++visitStamp_;
  stack_.clear();
  stack_.push_back(CellIndex(start));
  visit_[size_t(stack_.back())] = stamp;
  while (!stack_.empty()) {
    int ci = stack_.back();
    stack_.pop_back();
    const CellData& c = cells_[size_t(ci)];
    out.push_back(c.elementIndex);
    for (GridPos d : kNeighbours) {
      int ni = CellIndex(Add(c.Pos(), d));
      if (ni < 0 || visit_[size_t(ni)] == stamp) continue;
      const CellData& n = cells_[size_t(ni)];
      if (!n.exists) continue;
      const ElementData* ne = ElementAt(n.elementIndex);
      if (!CubeGroupable(n, ne) || ne->colour != e0->colour) continue;
      visit_[size_t(ni)] = stamp;
      stack_.push_back(ni);
    }
  }
  return out;
}

std::vector<int> GamePlay::FindBoosterGroup(GridPos start) const {
  std::vector<int> out;
  auto isBooster = [&](const CellData& c) {
    const ElementData* e = ElementAt(c.elementIndex);
    return e && !e->busy && KindRules::Get(e->kind).booster && !c.HoldsElement();
  };
  const CellData* c0 = GetCell(start);
  if (!c0 || !isBooster(*c0)) return out;
  uint32_t stamp = ++visitStamp_;
  std::vector<int> queue{CellIndex(start)};
  visit_[size_t(queue[0])] = stamp;
  for (size_t q = 0; q < queue.size(); ++q) {
    const CellData& c = cells_[size_t(queue[q])];
    if (std::find(out.begin(), out.end(), c.elementIndex) == out.end()) out.push_back(c.elementIndex);
    for (GridPos d : kNeighbours) {
      int ni = CellIndex(Add(c.Pos(), d));
      if (ni < 0 || visit_[size_t(ni)] == stamp || !cells_[size_t(ni)].exists || !isBooster(cells_[size_t(ni)]))
        continue;
      visit_[size_t(ni)] = stamp;
      queue.push_back(ni);
    }
  }
  return out;
}

bool GamePlay::HasAnyGroup() const {
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (!CubeGroupable(c, e)) continue;
    for (GridPos d : {GridPos{1, 0}, GridPos{0, 1}}) {
      const CellData* n = GetCell(Add(c.Pos(), d));
      if (n && CubeGroupable(*n, ElementAt(n->elementIndex)) && ElementAt(n->elementIndex)->colour == e->colour)
        return true;
    }
  }
  return false;
}

bool GamePlay::HasAnyBooster() const {
  for (const CellData& c : cells_) {
    if (!c.exists || c.HoldsElement()) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (e && KindRules::Get(e->kind).booster) return true;
  }
  return false;
}

void GamePlay::RefreshGroupSizes() {
  for (auto& e : elements_) e.groupSize = 0;
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (!e || e->groupSize || !CubeGroupable(c, e)) continue;
    std::vector<int> g = FindGroup(c.Pos());
    for (int i : g) elements_[size_t(i)].groupSize = int(g.size());
  }
}

std::vector<int> GamePlay::LargestGroup() const {
  std::vector<int> best;
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (e && CubeGroupable(c, e) && e->groupSize > int(best.size())) {
      std::vector<int> g = FindGroup(c.Pos());
      if (g.size() > best.size()) best = std::move(g);
    }
  }
  return int(best.size()) >= BoardRules::kMinGroup ? best : std::vector<int>{};
}

void GamePlay::ShowIdleHint(float dt) {
  if (outcome_ != Outcome::playing || hintShown_) return;
  idleTime_ += dt;
  if (idleTime_ < BoardRules::kIdleHintSeconds) return;
  std::vector<int> g = LargestGroup();
  if (g.empty()) return;
  view_->ShowHighlight(g);
  hintShown_ = true;
}

}  // namespace pf
