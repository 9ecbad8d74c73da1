#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/core/branch_free.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

// Gravity and refill: falls along the columns and teleports, drops from the level's table,
// walkers collected at the bottom, cell locks and holds.

namespace {
// The cell's element, or `none` for an empty cell (or an index past the end), picked by a mask
// and not a branch: after a move the walks up the columns meet empty cells at random.
template <typename Fields, typename Data>
Fields& ElementOr(Data* elements, int count, int i, Fields& none) {
  const bool has = unsigned(i) < unsigned(count);
  const uintptr_t mask = uintptr_t(0) - uintptr_t(has);
  Fields* own = elements + (i & -int(has));
  return *reinterpret_cast<Fields*>((reinterpret_cast<uintptr_t>(own) & mask) |
                                    (reinterpret_cast<uintptr_t>(&none) & ~mask));
}
}  // namespace

// A cage or rope holds the element in its cell, so a held element stops its column; an empty
// covered cell holds nothing, and falls pass through it and fill it like any other cell.
// Inline, on the cell's element or the fall's spare: it runs for every cell a fall looks through.
inline bool GamePlay::CellBlocksFall(const CellData& c, const ElementFields& e, bool cubesFall) {
  const bool falls = e.kind == EItemType::cube ? cubesFall : KindRules::Get(e.kind).falls;
  return c.Locked() | (e.alive & (c.HoldsElement() | e.busy | (e.size > 1) | !falls));
}

const DropEntry& GamePlay::RollDrop() { return drops_.Roll(status_.movesUsed, rng_); }

// Inline in both settles: every refill comes here.
[[gnu::always_inline]] inline ElementData& GamePlay::DropInto(CellData& c, const NewElement& cube) {
  const DropEntry& d = RollDrop();
  // Nearly every drop: its kind's rule is not read again, and there is nothing random to resolve.
  const bool setCube = d.kind == EItemType::cube && IsCubeColour(d.colour);
  const int i = setCube ? CreateElementIn(&c, cube, d.colour, c.Pos())
                        : CreateElementIn(&c, d.kind, d.colour, c.Pos(), d.kind == EItemType::cube ? 1 : d.variant, 1);
  ElementData& e = elements_[size_t(i)];
  if (!setCube) {
    if (d.kind == EItemType::rocket) e.rocketDir = ERocketType::randomDir;
    ResolveRandoms(e);
  }
  if (e.kind == EItemType::cube && !collectMarkSprite_.empty()) e.collectMark = rng_.NextInt(100) < kCollectMarkChance;
  view_->OnElementCreated(e);
  return e;
}

// Without teleports the columns fall apart from each other, and without views nobody sees the
// order the falls come in: each column closes its gaps in one walk up from its bottom, making
// the moves the fill order would, and the cells left open at the tops are refilled afterwards
// in fill order, so the drops come out as they always did. Only while no drop reaches past
// its own cell (an ice breaker lays a track).
bool GamePlay::SettleColumns(bool cubesFall) {
  CellData* cells = cells_.data();
  ElementData* elements = elements_.data();
  const int count = int(elements_.size());
  const int* source = fall_.Sources();
  bool any = false;
  uint8_t* open = columnOpen_.data();
  const int minX = border_.minX;
  ElementFields& spare = fallSpare_;
  // The fill ranks of the cells left to the refill, marked: one sweep over the marked span
  // merges the columns' runs of them into fill order, without a branch on each mark.
  const size_t ranks = fall_.FillOrder().size();
  if (refillMark_.size() != ranks) {
    refillMark_.assign(ranks, 0);
    refill_.resize(ranks);
  }
  uint8_t* mark = refillMark_.data();
  int lo = int(ranks), hi = -1;
  for (const int bottom : fall_.Bottoms()) {
    // A column no removal has marked since it was last left full has nothing to move.
    uint8_t& columnOpen = open[cells[bottom].gridX - minX];
    if (!columnOpen) continue;
    // The lowest open cell the cells above may fall into, -1 for none: a locked or blocking
    // cell closes off what lies below it.
    int hole = -1;
    // Cells the walk leaves empty: a locked one, or those under a blocking cell.
    bool leftEmpty = false;
    int ci = bottom;
    while (ci >= 0) {
      // Up to the next gap nothing can move.
      while (ci >= 0 && cells[ci].elementIndex >= 0) ci = source[ci];
      if (ci < 0) break;
      if (cells[ci].Locked()) [[unlikely]] {
        leftEmpty = true;
        ci = source[ci];
        continue;
      }
      hole = ci;
      const int first = hole;
      for (ci = source[ci]; ci >= 0; ci = source[ci]) {
        CellData& c = cells[ci];
        const int mover = c.elementIndex;
        ElementFields& e = ElementOr(elements, count, mover, spare);
        if (CellBlocksFall(c, e, cubesFall)) [[unlikely]] break;
        // Every cell between the hole and this one is open. An element here falls into the hole
        // and the next cell up is the new hole; an empty cell changes nothing. Written without a
        // branch on which of the two it is, an empty cell's element writes going to the spare,
        // its -1 to the hole, which holds -1 already.
        const bool moves = Opaque(mover >= 0);
        CellData& to = cells[hole];
        e.gridX = to.gridX;
        e.gridY = to.gridY;
        e.groupSize = 0;
        to.elementIndex = mover;
        c.elementIndex = mover | -int(moves);
        const int above = source[hole];
        hole = moves ? above : hole;
      }
      // The hole went up once for every element that fell.
      any |= hole != first;
      if (ci < 0) break;
      // A blocking cell: what lies below it stays open, the walk goes on above it.
      hole = -1;
      leftEmpty = true;
      ci = source[ci];
    }
    // The cells from the hole up are all refilled below.
    for (ci = hole; ci >= 0; ci = source[ci]) {
      const int rank = fall_.FillRank(ci);
      mark[rank] = 1;
      lo = std::min(lo, rank);
      hi = std::max(hi, rank);
    }
    columnOpen = leftEmpty;
  }
  int* refill = refill_.data();
  int refills = 0;
  for (int rank = lo; rank <= hi; ++rank) {
    refill[refills] = rank;
    refills += mark[rank];
    mark[rank] = 0;
  }
  const std::vector<int>& order = fall_.FillOrder();
  if (refills > 0) {
    const NewElement cube = NewOfKind(EItemType::cube, 1, 1);
    for (int k = 0; k < refills; ++k) DropInto(cells_[size_t(order[size_t(refill[k])])], cube).groupSize = 0;
  }
  return any || refills > 0;
}

bool GamePlay::Settle() {
  // Most elements are cubes: their rule is looked up once a settle, not at every step.
  const bool cubesFall = KindRules::Get(EItemType::cube).falls;
  const bool paths = view_ != &nullView_;
  const bool animate = view_->AnimatesMoves();
  if (!paths && !animate && fall_.Plain() && !drops_.DropsTracks()) {
    // The damage rules free an ice breaker's track cells themselves, unmarked.
    if (AliveIceBreakers()) MarkColumnsOpen();
    const bool any = SettleColumns(cubesFall);
    RefreshGroupSizes();
    return any;
  }
  bool any = false;
  std::vector<GridPos> path;
  const NewElement cube = NewOfKind(EItemType::cube, 1, 1);
  const std::vector<int>& order = fall_.FillOrder();
  const size_t n = cells_.size();
  // The arrays through locals, taken again after every call out of here (a new element may
  // move the elements, a view may do anything): the walks below then read no vector twice.
  CellData* cells = nullptr;
  ElementData* elements = nullptr;
  int count = 0;
  const int* fillOrder = nullptr;
  size_t orderSize = 0;
  auto reload = [&] {
    cells = cells_.data();
    elements = elements_.data();
    count = int(elements_.size());
    fillOrder = order.data();
    orderSize = order.size();
  };
  reload();
  for (size_t pass = 0; pass <= n; ++pass) {
    bool changed = false;
    // A pass that leaves no open cell behind it needs no further pass: the next would find
    // every cell full or locked and change nothing.
    bool holeLeft = false;
    for (size_t rank = 0; rank < orderSize; ++rank) {
      const int ci = fillOrder[rank];
      CellData& c = cells[ci];
      if (c.elementIndex >= 0 || c.Locked()) continue;
      if (paths) path.assign(1, c.Pos());
      int s = fall_.Source(ci);
      int last = ci;
      size_t steps = 0;
      int mover = -1;
      while (s >= 0 && steps++ < n) {
        const CellData& sc = cells[s];
        if (CellBlocksFall(sc, ElementOr(elements, count, sc.elementIndex, fallSpare_), cubesFall)) break;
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
        e = &elements[mover];
        const int from = CellIndex(e->Pos());
        cells[from].elementIndex = -1;
        if (fall_.FillRank(from) <= int(rank)) holeLeft = true;  // a teleport fed it from below
        e->gridX = c.gridX;
        e->gridY = c.gridY;
        c.elementIndex = mover;
      } else if (s < 0 && fall_.IsColumnTop(last)) {
        e = &DropInto(c, cube);
        reload();
        if (paths) {
          const CellData& top = cells[last];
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
        reload();
      }
      changed = true;
    }
    if (!changed) break;
    any = true;
    if (!holeLeft) break;
  }
  // The walks above move gaps about unmarked.
  MarkColumnsOpen();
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
