#pragma once
#include "board_views/device_window.hpp"

namespace pf {

// Balls from a destroyed basket: each flies over the board to a random cube (or empty cell)
// and becomes a ball there. The end-of-move step waits while any is in the air.
class BallLauncherWindow : public DeviceWindow<BallLauncherWindow> {
 public:
  static constexpr float kCurveSpeed = 1500.f;  // overlay units per second
  static constexpr float kArcHeight = 500.f;
  static constexpr float kPopShare = 0.3f;

  static constexpr const char* kType = "BallLauncherWindow";

  // A launch from a board point (the basket's position).
  void LaunchBall(float boardX, float boardY);
  bool TryGetTarget(GridPos& out);
  void OnBallArrived(GridPos cell);
  void OnBallLost();
};

}  // namespace pf
