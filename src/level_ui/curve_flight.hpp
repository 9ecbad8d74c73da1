#pragma once
#include <functional>

#include "engine/motion/tween_handle.hpp"

namespace pf {

class Node;

// A point of a flight in an overlay's own space: canvas pixels with y up, so the flights'
// offsets ("400 below the batch") read as they are tuned.
struct FlightPoint {
  float x = 0, y = 0;
  friend bool operator==(const FlightPoint&, const FlightPoint&) = default;
};

float FlightDistance(FlightPoint a, FlightPoint b);

// The quadratic Bézier point of t (not clamped) through start, control and end.
FlightPoint CurvePoint(float t, FlightPoint p0, FlightPoint p1, FlightPoint p2);

// The timed curve most in-level flyers share: three points, a duration and an easing.
struct CurveFlight {
  FlightPoint p0, p1, p2;
  float duration = 0;
  float elapsed = 0;
  bool easeOut = false;  // ease-out quadratic, else linear

  // Duration of the control polygon's length at `speed` units per second.
  static float PolygonDuration(FlightPoint p0, FlightPoint p1, FlightPoint p2, float speed);
  // One step: elapsed moves on by dt, never past the duration. False once the flyer stands on
  // the end (then the caller runs the arrival).
  bool Step(float dt);
  FlightPoint Position() const;
};

// Runs `curve` on `node` (its position in the parent's space, y up) as a tween owned by the
// node, and `arrived` when the flight ends; a node destroyed first never arrives. A duration
// of 0 or less arrives before this returns.
TweenHandle CurveAction(Node& node, CurveFlight& curve, std::function<void()> arrived);

// Places a flyer node on a flight point (y up) of its overlay layer.
void PlaceOnFlightPoint(Node& node, FlightPoint p);
FlightPoint NodeFlightPoint(const Node& node);

}  // namespace pf
