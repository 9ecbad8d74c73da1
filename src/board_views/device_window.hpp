#pragma once
#include <vector>

#include "frame/windows/cover_layout.hpp"
#include "frame/windows/window_base.hpp"
#include "board_views/device_host.hpp"
#include "board_views/flight_overlay.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

// What every device window shares: its flights, the host it changes the board through, the
// one live instance the devices find it by, and the claim-and-land steps of its flyers.
//
// The level scene opens each device window by its type name and hands it the board's host.
// A board without a scene (tests, tools) flies the same code in the overlays' own instances,
// which sit on no node and so are never listed as open. The flights are drawn by the board
// views in board space; the window's canvas is the layer they belong to.
template <class Derived>
class DeviceWindow : public WindowBase {
 public:
  // Above the board (its camera draws before every canvas) and under the HUD strip (10).
  static constexpr int kSortingOrder = 5;
  static constexpr const char* kFlightLayer = "Flights";

  DeviceWindow() = default;
  ~DeviceWindow() override {
    if (sInstance == this) sInstance = nullptr;
  }
  // The live window of the level scene, or null; the overlays' own instances never take it.
  static Derived* Instance() { return static_cast<Derived*>(sInstance); }

  // The window's node: a full-screen canvas that catches no taps, with the flight layer.
  // Device windows set no back handler, so the back key passes them by.
  static void Fill(Node& window) {
    cover_layout::MakeWindowCanvas(window, kSortingOrder);
    auto* layer = window.AddChild(kFlightLayer)->AddComponent<RectTransform>();
    layer->SetAnchors({0, 0}, {1, 1});
    layer->SetSizeDelta({0, 0});
    window.AddComponent<Derived>();
  }

  // Null leaves the window without a board: launches find no target and nothing stays pending.
  void SetHost(const DeviceHost* host) { host_ = host ? host : &NoHost(); }
  bool HasHost(const DeviceHost* host) const { return host_ == host; }

  int PendingCount() const { return mOverlay.PendingCount(); }
  bool HasPending() const { return mOverlay.HasPending(); }
  void ResetPending() { mOverlay.ResetPending(); }
  void Clear() { mOverlay.Clear(); }
  // Level load and ClearBoard: count, claims and flights of the old level go.
  void ResetForLevel() { mOverlay.ResetForLevel(); }
  bool IsClaimed(GridPos p) const { return mOverlay.IsClaimed(p); }
  void Claim(GridPos p) { mOverlay.Claim(p); }
  void Release(GridPos p) { mOverlay.Release(p); }
  // Driven by the board views' frame step, whichever instance flies.
  void StepFlights(float dt) { mOverlay.Update(dt); }

  FlightOverlay mOverlay;

 protected:
  void Awake() override { sInstance = this; }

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

  const DeviceHost* host_ = &NoHost();

 private:
  static const DeviceHost& NoHost() {
    static const DeviceHost none;
    return none;
  }
  static inline DeviceWindow* sInstance = nullptr;
};

}  // namespace pf
