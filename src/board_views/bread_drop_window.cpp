/*
 * Holds breads waiting in their machines and sends them to random cubes once the board is stable
 * and no double colour ball is counted. A launch claims and locks its cell and raises the
 * overlay's count; the landing lowers the count and releases the claim before the bread is placed.
 */
#include "board_views/bread_drop_window.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"

namespace pf {

void BreadDropWindow::ResetForLevel() {
  mOverlay.ResetForLevel();
  queuedDrops.clear();
}

void BreadDropWindow::AddBreadDrop(float boardX, float boardY, int machineIndex) {
  queuedDrops.push_back({FlightOverlay::BoardPoint(boardX, boardY), machineIndex});
}

bool BreadDropWindow::IsQueued(int machineIndex) const {
  return std::any_of(queuedDrops.begin(), queuedDrops.end(),
                     [machineIndex](const BreadInfo& b) { return b.breadMachineIndex == machineIndex; });
}

void BreadDropWindow::StepFlights(float dt) {
  mOverlay.Update(dt);
  if (host_->board && host_->board->Status().doubleColorBallCount < 1 && !queuedDrops.empty() && host_->board->IsBoardStable())
    FlyQueuedBreads();
}

void BreadDropWindow::FlyQueuedBreads() {
  if (!host_->board) return;
  std::vector<GridPos> cubes = host_->CubeCells(false);
  mOverlay.DropClaimed(cubes);
  // Walking backwards lets an entry be erased without shifting those still to visit. With three
  // queued and two cubes, entries 2 and 1 fly and entry 0 waits.
  for (size_t q = queuedDrops.size(); q-- > 0;) {
    if (cubes.empty()) break;
    const size_t pick = size_t(host_->Pick(int(cubes.size())));
    const GridPos cell = cubes[pick];
    cubes.erase(cubes.begin() + long(pick));
    const BreadInfo drop = queuedDrops[q];
    Flight& f = mOverlay.Launch("art/board/devices/flying_bread.svg", drop.vPos);
    f.target = cell;
    const OverlayPoint s = drop.vPos, e = FlightOverlay::CellPoint(cell);
    FlightOverlay::StartCurve(f, {s.x + (e.x - s.x) / 2, std::max(s.y, e.y) + kArcHeight}, e, kFlightSeconds);
    f.onLegEnd = Landing(&BreadDropWindow::OnBreadArrived);
    Claim(cell);
    host_->board->LockCells({cell}, false);
    // Erased before the callback below, so IsQueued no longer counts this bread when the machine
    // refreshes; drop is a copy and outlives the entry.
    queuedDrops.erase(queuedDrops.begin() + long(q));
    // The machine hides its bread unless it is ready again.
    if (host_->elementRefreshed) host_->elementRefreshed(drop.breadMachineIndex);
    mOverlay.CountUp();
  }
}

void BreadDropWindow::OnBreadArrived(GridPos cell) {
  mOverlay.CountDown();
  Release(cell);
  host_->PlaceBread(cell);
}

}  // namespace pf
