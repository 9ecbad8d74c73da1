#pragma once
#include <vector>

#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"

namespace pf {

// What every device window shares: its flights, the host it changes the board through, the
// one live instance the devices find it by, and the claim-and-land steps of its flyers.
template <class Derived>
class DeviceWindow {
 public:
  explicit DeviceWindow(const DeviceHost& host) : host_(&host) { sInstance = this; }
  ~DeviceWindow() {
    if (sInstance == this) sInstance = nullptr;
  }
  DeviceWindow(const DeviceWindow&) = delete;
  DeviceWindow& operator=(const DeviceWindow&) = delete;
  static Derived* Instance() { return static_cast<Derived*>(sInstance); }

  int PendingCount() const { return mOverlay.PendingCount(); }
  bool HasPending() const { return mOverlay.HasPending(); }
  void ResetPending() { mOverlay.ResetPending(); }
  void Clear() { mOverlay.Clear(); }
  // Level load and ClearBoard: count, claims and flights of the old level go.
  void ResetForLevel() { mOverlay.ResetForLevel(); }
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  void Update(float dt) { mOverlay.Update(dt); }

  FlightOverlay mOverlay;

 protected:
  // A random unclaimed cell of `cells`, or of `fallback()` when none is left there; claimed.
  template <class Fallback>
  bool ClaimRandom(std::vector<GridPos> cells, Fallback fallback, GridPos& out) {
    out = {0, 0};
    mOverlay.DropClaimed(cells);
    if (cells.empty()) {
      cells = fallback();
      mOverlay.DropClaimed(cells);
    }
    if (cells.empty()) return false;
    out = cells[size_t(host_->Pick(int(cells.size())))];
    Claim(out);
    return true;
  }
  // The last leg's end: the flyer goes, and lands only on the level it was launched in.
  auto Landing(void (Derived::*arrived)(GridPos)) {
    return [this, arrived](Flight& flight) {
      flight.done = true;
      if (mOverlay.Current(flight)) (static_cast<Derived*>(this)->*arrived)(flight.target);
    };
  }

  const DeviceHost* host_;  // owned by the overlays, outlives the window

 private:
  static inline DeviceWindow* sInstance = nullptr;
};

}  // namespace pf
