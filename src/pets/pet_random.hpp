#pragma once

namespace pf {

// The pets' looks (idle picks, tap reactions) draw from a source of their own, so a figure
// idling on screen never shifts the draws the board and the other features take.
int PetRandomBelow(int count);
void SeedPetRandom(unsigned seed);

}  // namespace pf
