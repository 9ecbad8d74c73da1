#pragma once

namespace pf {

// The map scene with the home screen and its windows, and what the home screen needs from
// the features around it: the level start while there is no level preview, and the feature
// managers' rows of the map's refresh on entry.
void RegisterHomeScreen();

}  // namespace pf
