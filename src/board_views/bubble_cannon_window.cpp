/*
 * Flies bubbles and missiles over the board in two stages and hits a cell when they land. A bubble
 * pops out to a random point, chooses and claims its cell only then, and arcs to it; a missile
 * heads directly for a given cell and shakes there. Each launch raises the overlay's count, and
 * the arrival handler lowers it.
 */
#include "board_views/bubble_cannon_window.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"

namespace pf {

void BubbleCannonWindow::FireCannonBubble(float boardX, float boardY, EDir, int) { Throw(boardX, boardY, kCannonSpread); }
void BubbleCannonWindow::FireBubble(float boardX, float boardY) { Throw(boardX, boardY, kContainerSpread); }

void BubbleCannonWindow::Throw(float boardX, float boardY, float spread) {
  const OverlayPoint s = FlightOverlay::BoardPoint(boardX, boardY);
  const float dx = host_->Uniform(-spread, spread);
  const float dy = host_->Uniform(-spread, spread);
  const float zoom = host_->BoardZoom();
  Flight& f = mOverlay.Launch("art/board/devices/flying_bubble.svg", s);
  mOverlay.CountUp();
  const OverlayPoint out{s.x + dx, s.y + dy};
  f.toScale = zoom;
  f.t.sx = f.t.sy = 0;
  // The duration comes from the distance, so the pop keeps one average speed: an offset of (30,
  // 40) is 50 long and takes 0.1 s.
  FlightOverlay::StartMove(f, out, FlightOverlay::Distance(s, out) / kPopSpeed, Ease::OutSine);
  // Pop out, then pick a cell and arc to it.
  f.onLegEnd = [this](Flight& flight) {
    // A flight that is no longer current ends here without claiming a cell or touching the count.
    if (!mOverlay.Current(flight)) {
      flight.done = true;
      return;
    }
    GridPos target;
    // With no cell to take, the bubble ends early and must lower the count itself, since
    // OnBubbleArrived will not run.
    if (!TryGetTarget(target)) {
      flight.done = true;
      mOverlay.CountDown();
      return;
    }
    flight.target = target;
    const OverlayPoint st{flight.t.x, flight.t.y};
    const OverlayPoint e = FlightOverlay::CellPoint(target);
    const OverlayPoint c{st.x + (e.x - st.x) / 2, std::max(st.y, e.y) + host_->Uniform(-kArcJitter, kArcJitter)};
    FlightOverlay::StartCurve(flight, c, e, kCurveSeconds);
    flight.onLegEnd = Landing(&BubbleCannonWindow::OnBubbleArrived);
  };
}

void BubbleCannonWindow::FireMissiles(const std::vector<GridPos>& cells, float boardX, float boardY) {
  const OverlayPoint s = FlightOverlay::BoardPoint(boardX, boardY);
  const float zoom = host_->BoardZoom();
  for (GridPos cell : cells) {
    const OverlayPoint e = FlightOverlay::CellPoint(cell);
    Flight& f = mOverlay.Launch("art/board/devices/bubble_missile.svg", s);
    mOverlay.CountUp();
    f.target = cell;
    f.toScale = zoom;
    f.t.sx = f.t.sy = 0;
    FlightOverlay::StartMove(f, e, FlightOverlay::Distance(s, e) / kPopSpeed, Ease::OutBack);
    f.onLegEnd = [this](Flight& flight) {
      // The landing shake, then the bubble.
      flight.scalePop.To(Channel::sx, flight.toScale * 1.3f, kMissileShake / 4).Join(Channel::sy, flight.toScale * 1.3f)
          .To(Channel::sx, flight.toScale, kMissileShake * 3 / 4).Join(Channel::sy, flight.toScale);
      flight.wait = kMissileShake;
      flight.onLegEnd = Landing(&BubbleCannonWindow::OnMissileArrived);
    };
  }
}

bool BubbleCannonWindow::TryGetTarget(GridPos& out) {
  std::vector<GridPos> cubes = host_->CubeCells(true);
  // Drops cubes that already carry a bubble, from the back so that erasing leaves the remaining
  // indices valid.
  for (size_t i = cubes.size(); i-- > 0;) {
    const CellData* c = host_->board ? host_->board->GetCell(cubes[i]) : nullptr;
    if (c && c->bubble > 0) cubes.erase(cubes.begin() + long(i));
  }
  const auto bubbleTargets = [this] { return host_->board ? host_->board->BubbleTargetCells() : std::vector<GridPos>{}; };
  return ClaimRandom(std::move(cubes), bubbleTargets, out);
}

void BubbleCannonWindow::OnBubbleArrived(GridPos cell) {
  mOverlay.CountDown();
  Release(cell);
  host_->HitCellByCannon(cell, false);
}

// There is no Release here, unlike for bubbles, because FireMissiles never claims the cells it is
// given.
void BubbleCannonWindow::OnMissileArrived(GridPos cell) {
  mOverlay.CountDown();
  host_->HitCellByCannon(cell, true);
}

}  // namespace pf
