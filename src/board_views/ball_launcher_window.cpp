/*
 * Flies a ball along an arc from a board point to a claimed cell and makes the hit there on
 * landing. LaunchBall counts the flight up and TryGetTarget picks the cell; the flight then ends
 * in OnBallArrived or, with no cell to be had, in OnBallLost, and both count it down again.
 */
#include "board_views/ball_launcher_window.hpp"

#include "board/core/game_play.hpp"

namespace pf {

void BallLauncherWindow::LaunchBall(float boardX, float boardY) {
  const OverlayPoint s = FlightOverlay::BoardPoint(boardX, boardY);
  // The jitter is drawn (and so consumes the generator) even though the ball does not use it.
  host_->Uniform(-20, 20);
  host_->Uniform(-60, 60);
  Flight& f = mOverlay.Launch("art/board/devices/flying_ball.svg", s);
  mOverlay.CountUp();
  GridPos target;
  if (!TryGetTarget(target)) {
    // With nowhere to land, the flight ends at once and the ball goal's requirement is reduced.
    f.done = true;
    OnBallLost();
    return;
  }
  f.target = target;
  const OverlayPoint e = FlightOverlay::CellPoint(target);
  // The control point sits 500 above the midpoint. From (0, 0) to (600, 0) it is (300, 500), so
  // the two legs are about 583 each and the flight takes 1166 / 1500, or 0.78 seconds.
  const OverlayPoint c{(e.x + s.x) / 2, (e.y + s.y) / 2 + kArcHeight};
  const float duration = (FlightOverlay::Distance(s, c) + FlightOverlay::Distance(c, e)) / kCurveSpeed;
  FlightOverlay::StartCurve(f, c, e, duration);
  const float zoom = host_->BoardZoom();
  f.t.sx = f.t.sy = zoom * 0.5f;
  // The height overshoots to 1.3 times the zoom while the width grows, then settles, each over 30%
  // of the flight.
  f.scalePop.To(Channel::sx, zoom, duration * kPopShare, Ease::OutSine).Join(Channel::sy, zoom * 1.3f)
      .To(Channel::sy, zoom, duration * kPopShare, Ease::OutSine);
  f.onLegEnd = Landing(&BallLauncherWindow::OnBallArrived);
}

bool BallLauncherWindow::TryGetTarget(GridPos& out) {
  return ClaimRandom(host_->CubeCells(true), [this] { return host_->EmptyCells(); }, out);
}

void BallLauncherWindow::OnBallArrived(GridPos cell) {
  mOverlay.CountDown();
  Release(cell);
  host_->HitCellByLauncher(cell, EItemType::ball);
}

void BallLauncherWindow::OnBallLost() {
  mOverlay.CountDown();
  if (host_->board) host_->board->Goals().ReduceTargetRequired(EItemType::ball);
}

}  // namespace pf
