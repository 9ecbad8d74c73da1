#pragma once

namespace pf {

// Driver commands of the level editor scene: its state, and taps and drags on grid cells.
void RegisterEditorCommands();

}  // namespace pf
