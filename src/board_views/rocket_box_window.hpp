#pragma once
#include <vector>

#include "board_views/board_target.hpp"
#include "board_views/device_window.hpp"

namespace pf {

// The three seeking rockets of a broken rocket box: each flies straight for 0.3 s, picks a
// cell that serves an open goal and homes in on it for one point of damage.
class RocketBoxWindow : public DeviceWindow<RocketBoxWindow> {
 public:
  static constexpr float kSeekDelay = 0.3f;
  static constexpr float kStartSpeed = 500.f;
  static constexpr float kLinger = 2.f;  // the trail stays after the hit
  static constexpr int kAnyGoalCount = 100;

  static constexpr const char* kType = "RocketBoxWindow";

  // One rocket per board point.
  void LaunchRockets(const std::vector<std::pair<float, float>>& boardPoints);
  bool TryGetTarget(BoardTarget& out);
  void OnRocketArrived(GridPos cell, float boardX, float boardY);
  void OnRocketLost() { mOverlay.CountDown(); }
  // The goal cells of one goal, at most `count` of them.
  std::vector<BoardTarget> PickGoalCells(EItemType kind, EColorType colour, int count) const;
};

}  // namespace pf
