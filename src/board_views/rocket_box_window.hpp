#pragma once
#include <vector>

#include "board_views/board_target.hpp"
#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"

namespace pf {

// The three seeking rockets of a broken rocket box: each flies straight for 0.3 s, picks a
// cell that serves an open goal and homes in on it for one point of damage.
class RocketBoxWindow {
 public:
  static constexpr float kSeekDelay = 0.3f;
  static constexpr float kStartSpeed = 500.f;
  static constexpr float kLinger = 2.f;  // the trail stays after the hit
  static constexpr int kAnyGoalCount = 100;

  explicit RocketBoxWindow(const DeviceHost& host);
  ~RocketBoxWindow();
  RocketBoxWindow(const RocketBoxWindow&) = delete;
  RocketBoxWindow& operator=(const RocketBoxWindow&) = delete;
  static RocketBoxWindow* Instance() { return sInstance; }

  int PendingCount() const { return mOverlay.PendingCount(); }
  bool HasPending() const { return mOverlay.HasPending(); }
  void ResetPending() { mOverlay.ResetPending(); }
  void Clear() { mOverlay.Clear(); }
  void ResetForLevel() { mOverlay.ResetForLevel(); }
  // One rocket per board point.
  void LaunchRockets(const std::vector<std::pair<float, float>>& boardPoints);
  bool TryGetTarget(BoardTarget& out);
  void OnRocketArrived(GridPos cell, float boardX, float boardY);
  void OnRocketLost() { mOverlay.CountDown(); }
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  void Update(float dt) { mOverlay.Update(dt); }
  // The goal cells of one goal, at most `count` of them.
  std::vector<BoardTarget> PickGoalCells(EItemType kind, EColorType colour, int count) const;

  FlightOverlay mOverlay;

 private:
  const DeviceHost* host_;  // owned by the overlays, outlives the window
  static RocketBoxWindow* sInstance;
};

}  // namespace pf
