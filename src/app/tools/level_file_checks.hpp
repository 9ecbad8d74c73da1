#pragma once

namespace pf {

// In editor mode the map scene carries the level and guide checkers: they run over the
// editor's level files as the map starts, and wrong items they met show in the map's info tip.
void RegisterLevelFileChecks();

}  // namespace pf
