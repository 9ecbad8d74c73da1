#pragma once

namespace pf {

// Registers the builders of the frame's scenes and the windows of the app frame. The map
// registers its own scene; the gameplay scene's builder replaces the backdrop given here.
void RegisterAppScenes();
void RegisterAppWindows();

}  // namespace pf
