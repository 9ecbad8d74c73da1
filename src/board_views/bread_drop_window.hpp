#pragma once
#include <vector>

#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"

namespace pf {

// A bread waiting in a machine for delivery: its start point and the machine's element.
struct BreadInfo {
  OverlayPoint vPos;
  int breadMachineIndex = -1;
};

// Breads queued by the machines fly, once the board is stable, to random free cubes and
// replace them. Queued breads are not counted as pending; flying ones are.
class BreadDropWindow {
 public:
  static constexpr float kFlightSeconds = 1.f;
  static constexpr float kArcHeight = 400.f;

  explicit BreadDropWindow(const DeviceHost& host);
  ~BreadDropWindow();
  BreadDropWindow(const BreadDropWindow&) = delete;
  BreadDropWindow& operator=(const BreadDropWindow&) = delete;
  static BreadDropWindow* Instance() { return sInstance; }

  bool HasPending() const { return mOverlay.HasPending(); }
  int PendingCount() const { return mOverlay.PendingCount(); }
  void ResetPending() { mOverlay.ResetPending(); }
  // Level load and ClearBoard: the queue names machines of the old level, so it goes too.
  void ResetForLevel();
  void AddBreadDrop(float boardX, float boardY, int machineIndex);
  bool IsQueued(int machineIndex) const;
  size_t QueuedCount() const { return queuedDrops.size(); }
  // After the frame's updates: flies what the settled board has cubes for.
  void FlyQueuedBreads();
  void OnBreadArrived(GridPos cell);
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  void Update(float dt);

  FlightOverlay mOverlay;
  std::vector<BreadInfo> queuedDrops;

 private:
  const DeviceHost* host_;  // owned by the overlays, outlives the window
  static BreadDropWindow* sInstance;
};

}  // namespace pf
