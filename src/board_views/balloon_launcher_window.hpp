#pragma once
#include "board/item_types.hpp"
#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"

namespace pf {

// Colourless balloons shot by a launcher: out to the launcher's side, then on a curve to a
// random cube (which it replaces) or empty cell.
class BalloonLauncherWindow {
 public:
  static constexpr float kCurveSpeed = 750.f;
  static constexpr float kSideOffset = 200.f;
  static constexpr float kPull = 500.f;
  static constexpr float kScaleIn = 0.05f;

  explicit BalloonLauncherWindow(const DeviceHost& host);
  ~BalloonLauncherWindow();
  BalloonLauncherWindow(const BalloonLauncherWindow&) = delete;
  BalloonLauncherWindow& operator=(const BalloonLauncherWindow&) = delete;
  static BalloonLauncherWindow* Instance() { return sInstance; }

  int PendingCount() const { return mOverlay.PendingCount(); }
  bool HasPending() const { return mOverlay.HasPending(); }
  void ResetPending() { mOverlay.ResetPending(); }
  void Clear() { mOverlay.Clear(); }
  void ResetForLevel() { mOverlay.ResetForLevel(); }
  void LaunchBalloon(float boardX, float boardY, EDir direction, int index);
  bool TryGetTarget(GridPos& out);
  void OnBalloonArrived(GridPos cell);
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  void Update(float dt) { mOverlay.Update(dt); }

  FlightOverlay mOverlay;

 private:
  const DeviceHost* host_;  // owned by the overlays, outlives the window
  static BalloonLauncherWindow* sInstance;
};

}  // namespace pf
