/*
 * Each launched rocket raises the overlay's count once and flies on its own heading until its seek
 * callback asks TryGetTarget for a cell. A hit goes through OnRocketArrived and a rocket without a
 * target through OnRocketLost; both lower the count, so launches and endings stay paired. A claim
 * on a cell is taken when the target is chosen and released on arrival, which spreads rockets over
 * different cells while unclaimed ones remain.
 */
#include "board_views/rocket_box_window.hpp"

#include <cmath>

#include "board/core/game_play.hpp"

namespace pf {

void RocketBoxWindow::LaunchRockets(const std::vector<std::pair<float, float>>& boardPoints) {
  const float zoom = host_->BoardZoom();
  for (const auto& [bx, by] : boardPoints) {
    const OverlayPoint s = FlightOverlay::BoardPoint(bx, by);
    const float dy = host_->Uniform(-20, 20);
    const float dx = host_->Uniform(-60, 60);
    Flight& f = mOverlay.Launch("art/board/devices/box_rocket.svg", s);
    mOverlay.CountUp();
    // The constant 200 outweighs the random part, so hy stays within 180 to 220 and len cannot be
    // zero in the divisions below.
    float hx = dx, hy = 200 + dy;
    const float len = std::hypot(hx, hy);
    f.dirX = hx / len;
    f.dirY = hy / len;
    f.t.rot = FlightOverlay::HeadingAngle(f.dirX, f.dirY);
    f.t.sx = f.t.sy = zoom;
    f.speed = kStartSpeed;
    // Straight, accelerating flight until the seek delay is over; then home or be lost.
    f.leg = Flight::Leg::homing;
    f.seekIn = kSeekDelay;
    f.onSeek = [this](Flight& flight) {
      if (!mOverlay.Current(flight)) {
        flight.done = true;
        return;
      }
      BoardTarget target;
      if (!TryGetTarget(target)) {
        flight.done = true;
        OnRocketLost();
        return;
      }
      flight.target = {target.gridX, target.gridY};
      flight.to = FlightOverlay::BoardPoint(target.x, target.y);
      flight.from = {target.x, target.y};  // kept for the explosion point
      flight.homing = true;
    };
    f.onLegEnd = [this](Flight& flight) {
      flight.done = true;
      flight.removeIn = kLinger;
      // A flight the overlay no longer counts as current ends without damage, sound or a count
      // change.
      if (mOverlay.Current(flight)) OnRocketArrived(flight.target, flight.from.x, flight.from.y);
    };
  }
}

bool RocketBoxWindow::TryGetTarget(BoardTarget& out) {
  out = BoardTarget{};
  std::vector<BoardTarget> candidates;
  if (host_->board) {
    for (const TargetData& t : host_->board->Goals().mTargetList()) {
      if (t.kind == EItemType::gold_element) {
        auto cells = PickGoalCells(t.kind, t.colour, kAnyGoalCount);
        candidates.insert(candidates.end(), cells.begin(), cells.end());
      } else if (t.collected < t.required) {
        // A goal offers no more cells than it still needs: with 7 of 10 collected, at most 3
        // become candidates.
        auto cells = PickGoalCells(t.kind, t.colour, t.required - t.collected);
        candidates.insert(candidates.end(), cells.begin(), cells.end());
      }
    }
  }
  if (candidates.empty()) candidates = PickGoalCells(EItemType::cube, EColorType::autoMax, 1);
  std::vector<BoardTarget> shuffled;
  // Drawing without replacement gives a random order, so the first unclaimed cell found below does
  // not favour the goal listed first.
  while (!candidates.empty()) {
    const size_t i = size_t(host_->Pick(int(candidates.size())));
    shuffled.push_back(candidates[i]);
    candidates.erase(candidates.begin() + long(i));
  }
  for (const BoardTarget& t : shuffled) {
    if (!IsClaimed({t.gridX, t.gridY})) {
      Claim({t.gridX, t.gridY});
      out = t;
      return true;
    }
  }
  if (shuffled.empty()) return false;
  // With each candidate already claimed, the rocket shares a random one instead of being lost.
  out = shuffled[size_t(host_->Pick(int(shuffled.size())))];
  return true;
}

std::vector<BoardTarget> RocketBoxWindow::PickGoalCells(EItemType kind, EColorType colour, int count) const {
  std::vector<BoardTarget> out;
  if (!host_->board || count <= 0) return out;
  std::vector<GridPos> cells = host_->board->GetTargetCells(kind);
  if (cells.empty()) {
    // Colour narrows the search only when it is a cube colour; otherwise elements of the kind
    // match whatever their colour.
    for (ElementData* e : host_->board->FindElementsOfKind(kind, true, false, false))
      if (!IsCubeColour(colour) || e->colour == colour) cells.push_back(e->Pos());
  }
  while (!cells.empty() && int(out.size()) < count) {
    const size_t i = size_t(host_->Pick(int(cells.size())));
    const GridPos p = cells[i];
    out.emplace_back(p.x, p.y, p.x * BoardFrame::kCell + BoardFrame::kHalfCell, p.y * BoardFrame::kCell + BoardFrame::kHalfCell);
    cells.erase(cells.begin() + long(i));
  }
  return out;
}

void RocketBoxWindow::OnRocketArrived(GridPos cell, float boardX, float boardY) {
  mOverlay.CountDown();
  Release(cell);
  if (host_->board) host_->board->DamageCell(cell, 1);
  if (host_->spawnEffect) host_->spawnEffect("mRocketExplodeEffect", boardX, boardY);
  host_->Sound("sound_rocket_explode");
}

}  // namespace pf
