#pragma once

namespace pf {

class Node;

// Registers the builders of every scene and the windows of the app frame. Later subsystems
// register their own builders for the map and gameplay scenes after this, replacing the
// placeholders.
void RegisterAppScenes();
void RegisterAppWindows();
// The map scene's placeholder (background and label) under `root`, for a stand-in to build on.
void BuildMapPlaceholder(Node& root);

}  // namespace pf
