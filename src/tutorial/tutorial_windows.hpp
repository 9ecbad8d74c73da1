#pragma once

namespace pf {

// Registers every guide window's template with the window manager.
void RegisterTutorialWindows();

}  // namespace pf
