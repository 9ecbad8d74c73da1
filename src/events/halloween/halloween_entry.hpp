#pragma once
#include <functional>

namespace pf {

// The Halloween offer and event in the game: their windows, the offer's products, the map's rows
// and pop-ups, and the win step.
void RegisterHalloweenPack();
// After the shop has set its own purchase hooks: a Halloween pack granted closes the offer.
void ConnectHalloweenPackGrant();
void RefreshHalloweenPackOnMap();
bool CheckHallowPack(std::function<void()> next);

void RegisterHallowCollect();
void RefreshHallowCollectOnMap();
// Pops once an app start while open, and whenever a stage's prize waits.
bool CheckHallowCollect(std::function<void()> next);
// The first win of the player's current level.
void OnHallowCollectFirstWin();

}  // namespace pf
