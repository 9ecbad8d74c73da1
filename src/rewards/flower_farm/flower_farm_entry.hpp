#pragma once

namespace pf {

// Registers the flower farm's window.
void RegisterFlowerFarm();
// The map's refresh step: flowers unlock and start growing.
void RefreshFlowerFarm();
// The home entry shows once a flower has unlocked.
bool FlowerFarmEntryShown();

}  // namespace pf
