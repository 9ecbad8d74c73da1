#pragma once

namespace pf {

// The jigsaw collection: its windows, its start-up loads, its map refresh rows and entry check.
void RegisterJigsawFeature();
// The driver's query of the open puzzle.
void RegisterJigsawCommands();

}  // namespace pf
