#pragma once

namespace pf {

// The goal and rocket-power flight overlays join the window list (--list-windows, `open`).
void RegisterFlightWindows();

// The overlay's window while it is open (active), else null.
class ItemCollectWindow;
class BigRocketPowerCollectWindow;
ItemCollectWindow* OpenItemCollectWindow();
BigRocketPowerCollectWindow* OpenBigRocketPowerWindow();

}  // namespace pf
