/*
 * Owns the shared pet links and redraws the power bar through them.
 */
#include "frame/services/pet_links.hpp"

namespace pf {

PetLinks& PetLinksOf() {
  static PetLinks links;
  return links;
}

// Needs all three parts filled, since calling an empty std::function throws.
void pet_links::RefreshPowerBar() {
  PetLinks& l = PetLinksOf();
  if (l.refreshPowerBar && l.power && l.powerCap) l.refreshPowerBar(l.power(), l.powerCap());
}

}  // namespace pf
