#pragma once

namespace pf {

// The settings window, the language list and the version-update windows.
void RegisterSettingsWindows();

}  // namespace pf
