#pragma once

namespace pf {

// Driver commands of the level screenshot runs: the editor's (one picture per level file) and
// the board's (started from the editor's pause window).
void RegisterScreenshotCommands();

}  // namespace pf
