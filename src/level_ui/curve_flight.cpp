/*
 * Moves flyers along a quadratic Bézier curve, either stepped by the caller through Step and
 * Position or driven by a tween through CurveAction. Both ways keep their progress in
 * CurveFlight::elapsed. Flight points have y up while nodes have y down, so PlaceOnFlightPoint and
 * NodeFlightPoint flip the sign at that border.
 */
#include "level_ui/curve_flight.hpp"

#include <algorithm>
#include <cmath>

#include "engine/motion/ease.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

float FlightDistance(FlightPoint a, FlightPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

FlightPoint CurvePoint(float t, FlightPoint p0, FlightPoint p1, FlightPoint p2) {
  const float u = 1 - t;
  return {u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
}

// The speed must not be 0. Legs of 5 and 6 units at speed 110 take 11 / 110 = 0.1 s; the curve is
// never longer than its polygon, so the average speed stays at or below the given one.
float CurveFlight::PolygonDuration(FlightPoint p0, FlightPoint p1, FlightPoint p2, float speed) {
  return (FlightDistance(p0, p1) + FlightDistance(p1, p2)) / speed;
}

bool CurveFlight::Step(float dt) {
  if (elapsed >= duration) return false;
  elapsed = std::min(elapsed + dt, duration);
  return true;
}

FlightPoint CurveFlight::Position() const {
  // Also keeps a zero duration out of the division below.
  if (duration <= 0 || elapsed >= duration) return p2;
  const float u = elapsed / duration;
  return CurvePoint(easeOut ? EaseValue(Ease::OutQuad, u) : u, p0, p1, p2);
}

// The tween keeps a pointer to the curve, not a copy, so the curve must stay alive and in place
// until the flight ends or is killed.
TweenHandle CurveAction(Node& node, CurveFlight& curve, std::function<void()> arrived) {
  curve.elapsed = 0;
  if (curve.duration <= 0) {
    PlaceOnFlightPoint(node, curve.p2);
    if (arrived) arrived();
    return {};
  }
  Node* n = &node;
  CurveFlight* c = &curve;
  // The tween drives the elapsed time linearly; the curve applies its own easing, so the
  // flyer is on B(t) with the points as they are at each step.
  return To(n, [c] { return c->elapsed; },
            [n, c](float e) {
              c->elapsed = std::min(e, c->duration);
              PlaceOnFlightPoint(*n, c->Position());
            },
            curve.duration, curve.duration)
      .SetEase(Ease::Linear)
      .OnComplete([n, c, arrived = std::move(arrived)] {
        c->elapsed = c->duration;
        PlaceOnFlightPoint(*n, c->p2);
        if (arrived) arrived();
      })
      .Run();
}

void PlaceOnFlightPoint(Node& node, FlightPoint p) {
  if (RectTransform* r = node.Rect()) {
    r->SetAnchoredPosition({p.x, -p.y});
  } else {
    node.SetLocalPosition({p.x, -p.y});
  }
}

FlightPoint NodeFlightPoint(const Node& node) {
  if (const RectTransform* r = node.Rect()) return {r->AnchoredPosition().x, -r->AnchoredPosition().y};
  const Vec2 p = node.LocalPosition();
  return {p.x, -p.y};
}

}  // namespace pf
