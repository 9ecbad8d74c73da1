#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/core/branch_free.hpp"
#include "board/core/grid_neighbours.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

// Groups: same-colour cube groups, touching boosters, group sizes and the idle hint.

bool GamePlay::CubeGroupable(const CellData& c, const ElementData* e) const {
  return e && e->kind == EItemType::cube && !e->busy && IsCubeColour(e->colour) && !c.HoldsElement();
}

std::vector<int> GamePlay::FindGroup(GridPos start) const {
  std::vector<int> out;
  FindGroup(start, out);
  return out;
}

void GamePlay::FindGroup(GridPos start, std::vector<int>& out) const {
  out.clear();
  const CellData* c0 = GetCell(start);
  if (!c0) return;
  const ElementData* e0 = ElementAt(c0->elementIndex);
  if (!CubeGroupable(*c0, e0)) return;
  uint32_t stamp = ++visitStamp_;
  // A neighbour joins when its group key is the start's colour: the same test as CubeGroupable
  // and the colour, over the raw arrays. The neighbours are pushed without a branch on whether
  // they join (colours are random: the branch would go wrong every other time), so the stack is
  // written through a pointer with room for every cell and one spare slot.
  const CellData* cells = cells_.data();
  const ElementData* elements = elements_.data();
  const int count = int(elements_.size());
  const uint8_t key = uint8_t(e0->colour);
  const int w = border_.Width(), h = border_.Height();
  stack_.resize(cells_.size() + 1);
  int* stack = stack_.data();
  uint32_t* visit = visit_.data();
  int top = 0;
  stack[top++] = CellIndex(start);
  visit[stack[0]] = stamp;
  while (top > 0) {
    const int ci = stack[--top];
    const CellData& c = cells[ci];
    out.push_back(c.elementIndex);
    // In kNeighbours' order. A side off the board names the cell itself, visited already.
    const int x = c.gridX - border_.minX, y = c.gridY - border_.minY;
    const int next[4] = {x + 1 < w ? ci + 1 : ci, x > 0 ? ci - 1 : ci, y + 1 < h ? ci + w : ci, y > 0 ? ci - w : ci};
    for (const int ni : next) {
      const bool joins = Opaque(visit[ni] != stamp) & Opaque(GroupKey(cells[ni], elements, count) == key);
      visit[ni] = Pick(joins, stamp, visit[ni]);
      stack[top] = ni;
      top += int(joins);
    }
  }
}

void GamePlay::FindBoosterGroup(GridPos start, std::vector<int>& out) const {
  out.clear();
  auto isBooster = [&](const CellData& c) {
    const ElementData* e = ElementAt(c.elementIndex);
    return e && !e->busy && KindRules::Get(e->kind).booster && !c.HoldsElement();
  };
  const CellData* c0 = GetCell(start);
  if (!c0 || !isBooster(*c0)) return;
  uint32_t stamp = ++visitStamp_;
  // Breadth first, in the stack's buffer: the order of the set is the order it fires in.
  std::vector<int>& queue = stack_;
  queue.assign(1, CellIndex(start));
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
}

bool GamePlay::HasAnyGroup() const {
  const size_t w = size_t(border_.Width());
  const size_t n = cells_.size();
  // The pair found last time, if it still holds, answers at once: the end of a move asks every
  // frame, and the board rarely changes between the asks.
  if (pairWidth_ == w && pairB_ < n && GroupKey(pairA_) != 0 && GroupKey(pairA_) == GroupKey(pairB_)) return true;
  // Else row by row, stopping at the first pair.
  groupKeys_.resize(n);
  uint8_t* keys = groupKeys_.data();
  const CellData* cells = cells_.data();
  const ElementData* elements = elements_.data();
  const int count = int(elements_.size());
  for (size_t row = 0; row < n; row += w) {
    for (size_t i = row; i < row + w; ++i) keys[i] = GroupKey(cells[i], elements, count);
    for (size_t i = row; i < row + w; ++i) {
      const uint8_t k = keys[i];
      if (k == 0) continue;
      const size_t other = i + 1 < row + w && keys[i + 1] == k ? i + 1 : i >= w && keys[i - w] == k ? i - w : n;
      if (other < n) {
        pairA_ = i;
        pairB_ = other;
        pairWidth_ = w;
        return true;
      }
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
  // Every element on a cell is sized below, 0 outside a group; of the rest only a slot freed
  // since the last count can still hold a size.
  ElementData* elements = elements_.data();
  const int count = int(elements_.size());
  for (int i : freeSlots_) elements[i].groupSize = 0;
  // One labelling pass over the whole board, reading the keys straight from the cells.
  const CellData* cells = cells_.data();
  labeler_.Label(
      int(cells_.size()), border_.Width(), [cells, elements, count](int i) { return GroupKey(cells[i], elements, count); },
      [cells, elements, count](int i, int size) {
        const int e = cells[i].elementIndex;
        if (unsigned(e) < unsigned(count)) elements[e].groupSize = size;
      });
}

int GamePlay::GroupOf(GridPos p) const { return GroupOfCell(CellIndex(p)); }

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
  // Nothing to hint once the level is ending (the bonus, the continue offer) or no move is left;
  // a hint lit before then goes.
  const bool outOfMoves = levelInfo_.kind != LevelKind::time_limited_level && status_.movesUsed >= status_.movesAllowed;
  if (status_.levelEndPending || status_.levelOver || outOfMoves) {
    ClearCubeHints();
    return;
  }
  if (outcome_ != Outcome::playing || hintShown_) return;
  idleTime_ += dt;
  if (idleTime_ < BoardRules::kIdleHintSeconds) return;
  std::vector<int> g = LargestGroup();
  if (g.empty()) return;
  view_->ShowHighlight(g);
  hintShown_ = true;
}

}  // namespace pf
