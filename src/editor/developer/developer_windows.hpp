#pragma once

namespace pf {

// The developer window and the frames-per-second counter, and the entry the settings window's
// hidden spot uses. A player's build registers nothing, so neither a tap nor a script opens them.
void RegisterDeveloperWindows();

}  // namespace pf
