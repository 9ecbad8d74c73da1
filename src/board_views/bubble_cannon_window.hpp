#pragma once
#include <vector>

#include "board_views/device_window.hpp"

namespace pf {

// Bubbles thrown by the cannons and the bubble container, and the 2 x 2 bubble box's
// missiles. Bubbles claim their cells; missiles go to the cells they were given.
class BubbleCannonWindow : public DeviceWindow<BubbleCannonWindow> {
 public:
  static constexpr float kCannonSpread = 100.f;
  static constexpr float kContainerSpread = 200.f;
  static constexpr float kPopSpeed = 500.f;
  static constexpr float kCurveSeconds = 1.f;
  static constexpr float kArcJitter = 200.f;
  static constexpr float kMissileShake = 0.3f;

  static constexpr const char* kType = "BubbleCannonWindow";

  void FireCannonBubble(float boardX, float boardY, EDir direction, int index);
  void FireBubble(float boardX, float boardY);
  void FireMissiles(const std::vector<GridPos>& cells, float boardX, float boardY);
  bool TryGetTarget(GridPos& out);
  void OnBubbleArrived(GridPos cell);
  void OnMissileArrived(GridPos cell);

 private:
  void Throw(float boardX, float boardY, float spread);
};

}  // namespace pf
