#pragma once
#include <functional>

namespace pf {

// Registers the pet list and its feeding guide with the window manager.
void RegisterPetScreens();
// The feeding guide, once, past level index 24 while a pet is below 5: the pet list opens on
// the hungry pet with the guide over it, a popcorn granted when none is left. False when it is
// not due; else `closed` runs once the pet list has gone.
bool OfferFoodGuide(std::function<void()> closed);

}  // namespace pf
