#pragma once

namespace pf {

// Joins the pets to the HUD, the map's refresh and the scene switch.
void RegisterPets();

}  // namespace pf
