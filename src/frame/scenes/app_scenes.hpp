#pragma once

namespace pf {

// Registers the builders of every scene and the windows of the app frame. Later subsystems
// register their own builders for the map and gameplay scenes after this, replacing the
// placeholders.
void RegisterAppScenes();
void RegisterAppWindows();

}  // namespace pf
