/*
 * Carries out on the board what the device overlays ask for: it changes a cell or element, tells
 * the views through the callbacks and adjusts goals where needed. Without a board each method does
 * nothing or returns a neutral value. Callbacks are optional and run after the change, so a
 * listener sees the new state.
 */
#include "board_views/device_host.hpp"

#include "board/core/game_play.hpp"

namespace pf {

std::vector<GridPos> DeviceHost::CubeCells(bool includeBusy) const {
  std::vector<GridPos> out;
  if (!board) return out;
  for (ElementData* e : board->FindElementsOfKind(EItemType::cube, includeBusy, false, false)) {
    const CellData* c = board->GetCell(e->Pos());
    if (c && !c->Locked()) out.push_back(e->Pos());
  }
  return out;
}

std::vector<GridPos> DeviceHost::EmptyCells() const { return board ? board->GetEmptyCells() : std::vector<GridPos>{}; }

float DeviceHost::BoardZoom() const { return board ? board->Status().boardZoom : 1.f; }

void DeviceHost::HitCellByLauncher(GridPos cell, EItemType kind) const {
  if (!board) return;
  CellData* c = board->GetCell(cell);
  if (!c || !c->exists) {
    // A ball that cannot be placed lowers the ball goal, so the level does not ask for one that
    // never reached the board.
    if (kind == EItemType::ball) board->Goals().ReduceTargetRequired(kind);
    return;
  }
  if (ElementData* e = board->ElementOnCell(cell)) {
    if (e->kind != EItemType::cube) {
      if (kind == EItemType::ball) board->Goals().ReduceTargetRequired(kind);
      return;
    }
    board->RemoveElement(e->index, true);
  }
  const int index = board->CreateElement(kind, EColorType::none, cell);
  if (index >= 0 && elementCreated) elementCreated(index);
  board->MarkUnsettled();
}

float DeviceHost::Uniform(float lo, float hi) const {
  if (!board) return lo;
  // Shifting by 40 leaves 24 bits of a 64-bit draw, which a float holds exactly, so u stays below
  // 1.
  const float u = float(board->Random().Next() >> 40) / float(1 << 24);
  return lo + (hi - lo) * u;
}

// An n of 0 also gives 0, which is no valid index into an empty list.
int DeviceHost::Pick(int n) const { return board && n > 0 ? board->Random().NextInt(n) : 0; }

void DeviceHost::RaiseTargetRequired(EItemType kind) const {
  if (!board) return;
  board->Goals().RaiseTargetRequired(kind);
}

void DeviceHost::HitCellByCannon(GridPos cell, bool countGoal) const {
  if (!board) return;
  CellData* c = board->GetCell(cell);
  // A cell that already has its bubble is left alone, so two bubbles landing on it raise the goal
  // once.
  if (!c || !c->exists || c->bubble > 0) return;
  c->bubble = 1;
  if (cellChanged) cellChanged(cell);
  if (countGoal) RaiseTargetRequired(EItemType::bubble);
}

void DeviceHost::PlaceBread(GridPos cell) const {
  if (!board) return;
  // Unlike a launcher hit, bread removes whatever element is there, not just a cube.
  if (ElementData* e = board->ElementOnCell(cell)) board->RemoveElement(e->index, true);
  const int index = board->CreateElement(EItemType::bread, EColorType::none, cell);
  if (index >= 0 && elementCreated) elementCreated(index);
  board->LockCells({cell}, true);
}

bool DeviceHost::PlaceGrass(GridPos cell, bool countGoal) const {
  if (!board) return false;
  CellData* c = board->GetCell(cell);
  if (!c || !c->exists || c->grass > 0) return false;
  c->grass = 1;
  if (cellChanged) cellChanged(cell);
  if (countGoal) RaiseTargetRequired(EItemType::grass);
  return true;
}

}  // namespace pf
