#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

// Gravity and refill: falls along the columns and teleports, drops from the level's table,
// walkers collected at the bottom, cell locks and holds.

// A cage or rope holds the element in its cell, so a held element stops its column; an empty
// covered cell holds nothing, and falls pass through it and fill it like any other cell.
// Inline: it runs for every cell a fall looks through.
inline bool GamePlay::CellBlocksFall(const CellData& c, bool cubesFall) const {
  if (c.Locked()) return true;
  const ElementData* e = ElementAt(c.elementIndex);
  if (!e) return false;
  const bool falls = e->kind == EItemType::cube ? cubesFall : KindRules::Get(e->kind).falls;
  return c.HoldsElement() || e->busy || e->size > 1 || !falls;
}

DropEntry GamePlay::RollDrop() { return drops_.Roll(status_.movesUsed, rng_); }

bool GamePlay::Settle() {
  // Most elements are cubes: their rule is looked up once a settle, not at every step.
  const bool cubesFall = KindRules::Get(EItemType::cube).falls;
  const bool paths = view_ != &nullView_;
  const bool animate = view_->AnimatesMoves();
  bool any = false;
  std::vector<GridPos> path;
  const std::vector<int>& order = fall_.FillOrder();
  for (size_t pass = 0; pass <= cells_.size(); ++pass) {
    bool changed = false;
    // A pass that leaves no open cell behind it needs no further pass: the next would find
    // every cell full or locked and change nothing.
    bool holeLeft = false;
    for (size_t rank = 0; rank < order.size(); ++rank) {
      const int ci = order[rank];
      CellData& c = cells_[size_t(ci)];
      if (c.elementIndex >= 0 || c.Locked()) continue;
      if (paths) path.assign(1, c.Pos());
      int s = fall_.Source(ci);
      int last = ci;
      size_t steps = 0;
      int mover = -1;
      while (s >= 0 && steps++ < cells_.size()) {
        const CellData& sc = cells_[size_t(s)];
        if (CellBlocksFall(sc, cubesFall)) break;
        if (paths) path.push_back(sc.Pos());
        if (sc.elementIndex >= 0) {
          mover = sc.elementIndex;
          break;
        }
        last = s;
        s = fall_.Source(s);
      }
      ElementData* e = nullptr;
      if (mover >= 0) {
        e = &elements_[size_t(mover)];
        const int from = CellIndex(e->Pos());
        cells_[size_t(from)].elementIndex = -1;
        if (fall_.FillRank(from) <= int(rank)) holeLeft = true;  // a teleport fed it from below
        e->gridX = c.gridX;
        e->gridY = c.gridY;
        c.elementIndex = mover;
      } else if (s < 0 && fall_.IsColumnTop(last)) {
        DropEntry d = RollDrop();
        int i = CreateElement(d.kind, d.colour, c.Pos(), d.kind == EItemType::cube ? 1 : d.variant);
        e = &elements_[size_t(i)];
        if (d.kind == EItemType::rocket) e->rocketDir = ERocketType::randomDir;
        ResolveRandoms(*e);
        if (e->kind == EItemType::cube && !collectMarkSprite_.empty())
          e->collectMark = rng_.NextInt(100) < kCollectMarkChance;
        view_->OnElementCreated(*e);
        if (paths) {
          const CellData& top = cells_[size_t(last)];
          path.push_back({top.gridX, top.gridY + 1});
        }
      } else {
        holeLeft = true;
        continue;
      }
      e->groupSize = 0;
      if (animate) {
        e->busy = true;
        mayBeBusy_ = true;
      }
      if (paths) {
        std::reverse(path.begin(), path.end());
        view_->OnElementFell(*e, path);
      }
      changed = true;
    }
    if (!changed) break;
    any = true;
    if (!holeLeft) break;
  }
  // Always: a hop, a spread or a cover gone changes groups without anything falling.
  RefreshGroupSizes();
  return any;
}

bool GamePlay::CollectWalkers() {
  bool present = false;
  for (EItemType k : KindRules::CollectedAtBottom()) present = present || aliveOfKind_[KindSlot(k)] > 0;
  if (!present) return false;
  bool any = false;
  // Most elements are cubes: their rule is looked up once, not once per cube.
  const bool cubesWalk = KindRules::Get(EItemType::cube).collectAtBottom;
  for (auto& e : elements_) {
    if (!e.alive || e.busy) continue;
    if (e.kind == EItemType::cube ? !cubesWalk : !KindRules::Get(e.kind).collectAtBottom) continue;
    bool lowest = true;
    for (int y = e.gridY - 1; y >= border_.minY; --y)
      if (GetCell({e.gridX, y})) {
        lowest = false;
        break;
      }
    if (lowest) {
      RemoveElement(e.index, true);
      any = true;
    }
  }
  return any;
}

bool GamePlay::IsColumnTop(int x, int y) const {
  if (!GetCell({x, y})) return false;
  for (int yy = y + 1; yy <= border_.maxY; ++yy)
    if (GetCell({x, yy})) return false;
  return true;
}

int GamePlay::GetCellTeleportKind(GridPos p) const {
  const CellData* c = GetCell(p);
  return c ? c->teleportKind : 0;
}

bool GamePlay::IsBoardStable() const {
  // Only LockCells and HoldCells hold a cell and only a settle under animating views marks an
  // element busy: until one of them has, there is nothing to look for. A look that finds
  // nothing clears the mark again.
  if (mayBeHeld_) {
    for (const CellData& c : cells_)
      if (c.exists && (c.lockCount > 0 || c.holdCount > 0)) return false;
    mayBeHeld_ = false;
  }
  if (mayBeBusy_) {
    for (const auto& e : elements_)
      if (e.alive && e.busy) return false;
    mayBeBusy_ = false;
  }
  return status_.movingCount <= 0;
}

void GamePlay::LockCells(const std::vector<GridPos>& cells, bool unlock) {
  for (GridPos p : cells)
    if (CellData* c = GetCell(p)) c->lockCount = unlock ? std::max(0, c->lockCount - 1) : c->lockCount + 1;
  if (!unlock) mayBeHeld_ = true;
  if (unlock) needsSettle_ = true;
}

void GamePlay::HoldCells(const std::vector<GridPos>& cells, bool release) {
  for (GridPos p : cells)
    if (CellData* c = GetCell(p)) c->holdCount = release ? std::max(0, c->holdCount - 1) : c->holdCount + 1;
  if (!release) mayBeHeld_ = true;
  if (release) needsSettle_ = true;
}

void GamePlay::EndEffect() {
  status_.effectCount = std::max(0, status_.effectCount - 1);
  if (status_.effectCount == 0) needsSettle_ = true;
}

void GamePlay::EndInputLock() { status_.inputLock = std::max(0, status_.inputLock - 1); }

}  // namespace pf
