#pragma once

namespace pf {

// The main panel, the palette, the goal picker, the curtains and drop panels,
// registered with the window manager; the curtains panel also takes the cell a
// panel-tool press hands it.
void RegisterEditorPanelWindows();

}  // namespace pf
