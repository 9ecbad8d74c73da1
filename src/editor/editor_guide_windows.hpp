#pragma once

namespace pf {

// Registers the guide, difficulty-variant, pet, ice-breaker and assist panels of the level
// editor with the window manager; the editor's main panel opens them by type name.
void RegisterEditorGuideWindows();

}  // namespace pf
