/*
 * Shoots a balloon out to one side of its launcher and curves it to a claimed cell, which it hits
 * on landing. LaunchBalloon sets the heading, the control point and the opening scale before it
 * asks TryGetTarget for a cell, and OnBalloonArrived undoes the count and the claim before the
 * hit.
 */
#include "board_views/balloon_launcher_window.hpp"

#include <cmath>

#include "board/core/game_play.hpp"

namespace pf {

void BalloonLauncherWindow::LaunchBalloon(float boardX, float boardY, EDir direction, int index) {
  const OverlayPoint s = FlightOverlay::BoardPoint(boardX, boardY);
  const float rx = host_->Uniform(-20, 20);
  // Balloon 0 flies level and draws no second random number; balloon 2 spreads from -40 to 40.
  const float ry = index == 0 ? 0.f : host_->Uniform(-20.f * index, 20.f * index);
  const float side = direction == EDir::left ? -kSideOffset : kSideOffset;
  const OverlayPoint aim{s.x + side + rx, s.y + ry};
  Flight& f = mOverlay.Launch("art/board/devices/flying_balloon.svg", s);
  mOverlay.CountUp();
  // Fire: head for the aim point, pulled on by the control point 500 units along it.
  float dx = aim.x - s.x, dy = aim.y - s.y;
  const float len = std::hypot(dx, dy);
  // Made a unit vector so that kPull below is a true distance. The sideways part is 180 to 220
  // units before this, as rx moves the 200 offset by at most 20.
  if (len > 0) dx /= len, dy /= len;
  f.t.rot = FlightOverlay::HeadingAngle(dx, dy);
  f.control = {s.x + dx * kPull, s.y + dy * kPull};
  f.t.sx = f.t.sy = 0;
  f.scalePop.To(Channel::sx, 1, kScaleIn, Ease::Linear).Join(Channel::sy, 1);
  f.faceMotion = true;
  GridPos target;
  if (!TryGetTarget(target)) {
    // No cell is left: the flight ends and is counted down here, because no landing will do it.
    f.done = true;
    mOverlay.CountDown();
    return;
  }
  f.target = target;
  const OverlayPoint e = FlightOverlay::CellPoint(target);
  const OverlayPoint c = f.control;
  FlightOverlay::StartCurve(f, c, e, (FlightOverlay::Distance(s, c) + FlightOverlay::Distance(c, e)) / kCurveSpeed);
  f.onLegEnd = Landing(&BalloonLauncherWindow::OnBalloonArrived);
}

bool BalloonLauncherWindow::TryGetTarget(GridPos& out) {
  return ClaimRandom(host_->CubeCells(true), [this] { return host_->EmptyCells(); }, out);
}

void BalloonLauncherWindow::OnBalloonArrived(GridPos cell) {
  mOverlay.CountDown();
  Release(cell);
  host_->HitCellByLauncher(cell, EItemType::balloon);
}

}  // namespace pf
