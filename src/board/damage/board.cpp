/*
 * Keeps a grid of cells and a pool of elements that refer to each other: a cell holds the index of
 * the element covering it, and an element holds its anchor position and size. Adding, removing,
 * moving and swapping update both sides together, so a lookup from either side agrees. Lookups go
 * through CellAt and ElementByIndex, which give null for a missing cell or a dead element. Cells
 * have to be added before elements or regions can be placed on them.
 */
#include "board/damage/board.hpp"

#include "board/rules/element_rule_table.hpp"

#include <utility>

namespace pf::damage {

// Only the address of the rule table is kept, so the table must outlive the board.
Board::Board(int width, int height, const ElementRuleTable& rules, uint32_t seed)
    : rng(seed), mWidth(width), mHeight(height), mRules(&rules),
      mCells(static_cast<size_t>(width > 0 && height > 0 ? width * height : 0)) {
  // With no cells both dimensions become 0, so the bounds checks reject every position.
  if (mCells.empty()) mWidth = mHeight = 0;
}

Cell* Board::CellAt(GridPos p) {
  if (p.x < 0 || p.y < 0 || p.x >= mWidth || p.y >= mHeight) return nullptr;
  // Cells are stored row by row: on a board 9 wide, (2, 3) is at 3 * 9 + 2 = 29.
  Cell& c = mCells[static_cast<size_t>(p.y) * mWidth + p.x];
  return c.exists ? &c : nullptr;
}

const Cell* Board::CellAt(GridPos p) const { return const_cast<Board*>(this)->CellAt(p); }

Element* Board::ElementAt(GridPos p) {
  const Cell* c = CellAt(p);
  return c ? ElementByIndex(c->element) : nullptr;
}

Element* Board::ElementByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(mElements.size())) return nullptr;
  Element& e = mElements[index];
  return e.alive ? &e : nullptr;
}

void Board::AddCell(GridPos p) {
  if (p.x < 0 || p.y < 0 || p.x >= mWidth || p.y >= mHeight) return;
  // Written directly because CellAt returns null until the cell exists.
  mCells[static_cast<size_t>(p.y) * mWidth + p.x].exists = true;
}

// The footprint grows from the anchor towards larger x and y: size 2 at (3, 4) also covers (4, 4),
// (3, 5) and (4, 5). It is checked in full before a slot is taken, so a refusal changes nothing. A
// new slot can reallocate the pool, so element pointers must not be held across this call.
int Board::AddElement(EItemType kind, EColorType colour, GridPos anchor, int size, int layers) {
  const ElementRule& rule = mRules->Get(kind);
  if (size <= 0) size = rule.size;
  if (size > 3) return -1;
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) {
      const Cell* c = CellAt({anchor.x + dx, anchor.y + dy});
      if (!c || c->element >= 0) return -1;
    }
  }
  int index;
  if (!mFreeSlots.empty()) {
    index = mFreeSlots.back();
    mFreeSlots.pop_back();
  } else {
    index = static_cast<int>(mElements.size());
    mElements.emplace_back();
  }
  Element& e = mElements[index];
  // A reused slot still holds its former element's values.
  e = Element{};
  e.index = index;
  e.alive = true;
  e.kind = kind;
  e.colour = colour;
  e.gridX = anchor.x;
  e.gridY = anchor.y;
  e.size = size;
  // Zero layers is kept as given; only a negative count takes the rule's default.
  e.layers = layers >= 0 ? layers : rule.layers;
  e.partsLeft = rule.parts;
  if (rule.partKey == PartKey::colour) {
    // Colour-keyed parts run through the six cube colours in order.
    for (int i = 0; i < rule.parts; ++i) e.colours.push_back(static_cast<EColorType>(1 + i % 6));
  }
  if (rule.turn == TurnAction::toggle && kind == EItemType::penguin) e.openStatus = EOpenStatus::open;
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) CellAt({anchor.x + dx, anchor.y + dy})->element = index;
  }
  return index;
}

void Board::RemoveElement(int index) {
  Element* e = ElementByIndex(index);
  if (!e) return;
  for (int dy = 0; dy < e->size; ++dy) {
    for (int dx = 0; dx < e->size; ++dx) {
      if (Cell* c = CellAt({e->gridX + dx, e->gridY + dy}); c && c->element == index) c->element = -1;
    }
  }
  // The slot stays in the pool so other indices remain valid, but a later AddElement may give this
  // index to a different element.
  e->alive = false;
  mFreeSlots.push_back(index);
}

bool Board::MoveElement(int index, GridPos to) {
  Element* e = ElementByIndex(index);
  if (!e || e->size != 1) return false;
  Cell* dst = CellAt(to);
  if (!dst || dst->element >= 0) return false;
  CellAt({e->gridX, e->gridY})->element = -1;
  dst->element = index;
  e->gridX = to.x;
  e->gridY = to.y;
  return true;
}

bool Board::SwapElements(GridPos a, GridPos b) {
  Cell* ca = CellAt(a);
  Cell* cb = CellAt(b);
  Element* ea = ElementAt(a);
  Element* eb = ElementAt(b);
  if (!ca || !cb || !ea || !eb || ea->size != 1 || eb->size != 1) return false;
  std::swap(ca->element, cb->element);
  std::swap(ea->gridX, eb->gridX);
  std::swap(ea->gridY, eb->gridY);
  return true;
}

bool Board::AddTarget(EItemType kind, EColorType colour, int required) {
  if (static_cast<int>(mTargets.size()) >= kMaxTargets) return false;
  mTargets.push_back({kind, colour, 0, 0, required});
  return true;
}

bool Board::AddRegion(Region region) {
  if (static_cast<int>(region.targets.size()) > kMaxTargets || region.width < 1 || region.height < 1) {
    return false;
  }
  // Every cell is checked before any is locked, so a refused region leaves no locks behind.
  for (int y = region.gridY; y < region.gridY + region.height; ++y) {
    for (int x = region.gridX; x < region.gridX + region.width; ++x) {
      if (!CellAt({x, y})) return false;
    }
  }
  // A region without goals starts open and locks nothing.
  region.open = region.targets.empty();
  if (!region.open) {
    for (int y = region.gridY; y < region.gridY + region.height; ++y) {
      // The lock is a count: a cell under two closed regions holds 2.
      for (int x = region.gridX; x < region.gridX + region.width; ++x) ++CellAt({x, y})->curtainLock;
    }
  }
  mRegions.push_back(std::move(region));
  return true;
}

}  // namespace pf::damage
