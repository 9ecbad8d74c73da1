#pragma once
#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"

namespace pf {

// Balls from a destroyed basket: each flies over the board to a random cube (or empty cell)
// and becomes a ball there. The end-of-move step waits while any is in the air.
class BallLauncherWindow {
 public:
  static constexpr float kCurveSpeed = 1500.f;  // overlay units per second
  static constexpr float kArcHeight = 500.f;
  static constexpr float kPopShare = 0.3f;

  explicit BallLauncherWindow(const DeviceHost& host);
  ~BallLauncherWindow();
  BallLauncherWindow(const BallLauncherWindow&) = delete;
  BallLauncherWindow& operator=(const BallLauncherWindow&) = delete;
  static BallLauncherWindow* Instance() { return sInstance; }

  int PendingCount() const { return mOverlay.PendingCount(); }
  bool HasPending() const { return mOverlay.HasPending(); }
  // A launch from a board point (the basket's position).
  void LaunchBall(float boardX, float boardY);
  bool TryGetTarget(GridPos& out);
  void OnBallArrived(GridPos cell);
  void OnBallLost();
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  // Level load and ClearBoard: count, claims and flights of the old level go.
  void ResetForLevel() { mOverlay.ResetForLevel(); }
  void Update(float dt) { mOverlay.Update(dt); }

  FlightOverlay mOverlay;

 private:
  const DeviceHost* host_;  // owned by the overlays, outlives the window
  static BallLauncherWindow* sInstance;
};

}  // namespace pf
