#pragma once
#include <vector>

#include "board_views/device_window.hpp"

namespace pf {

// A bread waiting in a machine for delivery: its start point and the machine's element.
struct BreadInfo {
  OverlayPoint vPos;
  int breadMachineIndex = -1;
};

// Breads queued by the machines fly, once the board is stable, to random free cubes and
// replace them. Queued breads are not counted as pending; flying ones are.
class BreadDropWindow : public DeviceWindow<BreadDropWindow> {
 public:
  static constexpr float kFlightSeconds = 1.f;
  static constexpr float kArcHeight = 400.f;

  static constexpr const char* kType = "BreadDropWindow";

  // Level load and ClearBoard: the queue names machines of the old level, so it goes too.
  void ResetForLevel();
  void AddBreadDrop(float boardX, float boardY, int machineIndex);
  bool IsQueued(int machineIndex) const;
  size_t QueuedCount() const { return queuedDrops.size(); }
  // After the frame's updates: flies what the settled board has cubes for.
  void FlyQueuedBreads();
  void OnBreadArrived(GridPos cell);
  // The flights, then the queue once the board is stable.
  void StepFlights(float dt);

  std::vector<BreadInfo> queuedDrops;
};

}  // namespace pf
