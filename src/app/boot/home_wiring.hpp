#pragma once

namespace pf {

// The map scene with the home screen and its windows, and the rows of the map's refresh on
// entry that belong to managers of other floors.
void RegisterHomeScreen();

}  // namespace pf
