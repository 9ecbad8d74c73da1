#pragma once
#include <vector>

#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"

namespace pf {

// Bubbles thrown by the cannons and the bubble container, and the 2 x 2 bubble box's
// missiles. Bubbles claim their cells; missiles go to the cells they were given.
class BubbleCannonWindow {
 public:
  static constexpr float kCannonSpread = 100.f;
  static constexpr float kContainerSpread = 200.f;
  static constexpr float kPopSpeed = 500.f;
  static constexpr float kCurveSeconds = 1.f;
  static constexpr float kArcJitter = 200.f;
  static constexpr float kMissileShake = 0.3f;

  explicit BubbleCannonWindow(const DeviceHost& host);
  ~BubbleCannonWindow();
  BubbleCannonWindow(const BubbleCannonWindow&) = delete;
  BubbleCannonWindow& operator=(const BubbleCannonWindow&) = delete;
  static BubbleCannonWindow* Instance() { return sInstance; }

  int PendingCount() const { return mOverlay.PendingCount(); }
  bool HasPending() const { return mOverlay.HasPending(); }
  void ResetPending() { mOverlay.ResetPending(); }
  void Clear() { mOverlay.Clear(); }
  void ResetForLevel() { mOverlay.ResetForLevel(); }
  void FireCannonBubble(float boardX, float boardY, EDir direction, int index);
  void FireBubble(float boardX, float boardY);
  void FireMissiles(const std::vector<GridPos>& cells, float boardX, float boardY);
  bool TryGetTarget(GridPos& out);
  void OnBubbleArrived(GridPos cell);
  void OnMissileArrived(GridPos cell);
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  void Update(float dt) { mOverlay.Update(dt); }

  FlightOverlay mOverlay;

 private:
  void Throw(float boardX, float boardY, float spread);
  const DeviceHost* host_;  // owned by the overlays, outlives the window
  static BubbleCannonWindow* sInstance;
};

}  // namespace pf
