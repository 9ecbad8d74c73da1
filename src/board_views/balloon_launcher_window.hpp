#pragma once
#include "board/item_types.hpp"
#include "board_views/device_window.hpp"

namespace pf {

// Colourless balloons shot by a launcher: out to the launcher's side, then on a curve to a
// random cube (which it replaces) or empty cell.
class BalloonLauncherWindow : public DeviceWindow<BalloonLauncherWindow> {
 public:
  static constexpr float kCurveSpeed = 750.f;
  static constexpr float kSideOffset = 200.f;
  static constexpr float kPull = 500.f;
  static constexpr float kScaleIn = 0.05f;

  static constexpr const char* kType = "BalloonLauncherWindow";

  void LaunchBalloon(float boardX, float boardY, EDir direction, int index);
  bool TryGetTarget(GridPos& out);
  void OnBalloonArrived(GridPos cell);
};

}  // namespace pf
